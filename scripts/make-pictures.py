#!/usr/bin/env python3
"""Writes the SVG sources of the program's pictures into Imag/src/ and the
manifest Imag/pictures.txt (name, width, height).

Each picture is drawn on its own pixel grid (viewBox = its pixel size), so
strokes can sit on whole or half pixels and stay sharp after rasterising.
The look is one set: light strokes (#dddddd / white) for the dark
interface, the #0055aa accent as fill, and grey (#555555) for the disabled
forms. Backgrounds are transparent except for the logo.

Run scripts/render-pictures.sh to turn the sources into the PNG files;
"make-pictures.py --rgba FILE..." gives opaque RGB PNGs an alpha channel.
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAG = os.path.join(ROOT, "Imag")
SRC = os.path.join(IMAG, "src")

ACCENT = "#0055aa"

# Colour roles: line = ordinary strokes, bright = marks that must stand out,
# acc = accent fill, soft = secondary strokes, dark = opaque detail inside a
# shape (never a background).
ENAB = dict(line="#dddddd", bright="#ffffff", acc=ACCENT, soft="#888888",
            dark="#151515")
DISA = dict(line="#555555", bright="#555555", acc="#2a2a2a", soft="#444444",
            dark="#151515")

PICTURES = []  # (file name, width, height, svg text)


def n(v):
    """Number for SVG text: no trailing zeros."""
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(stroke=None, fill="none", w=None, extra=""):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}"'
        if w is not None:
            a += f' stroke-width="{n(w)}"'
    return a + (" " + extra if extra else "")


def line(x1, y1, x2, y2, stroke, w=2, extra=""):
    return (f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" '
            f'{attrs(stroke, "none", w, extra)}/>')


def path(d, stroke=None, fill="none", w=2, extra=""):
    return f'<path d="{d}" {attrs(stroke, fill, w, extra)}/>'


def poly(pts, stroke=None, fill="none", w=2, closed=True, extra=""):
    p = " ".join(f"{n(x)},{n(y)}" for x, y in pts)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{p}" {attrs(stroke, fill, w, extra)}/>'


def circle(cx, cy, r, stroke=None, fill="none", w=2, extra=""):
    return (f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" '
            f'{attrs(stroke, fill, w, extra)}/>')


def rect(x, y, w, h, stroke=None, fill="none", sw=1, rx=0, extra=""):
    r = f' rx="{n(rx)}"' if rx else ""
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} '
            f'{attrs(stroke, fill, sw, extra)}/>')


def group(body, transform):
    return f'<g transform="{transform}">{"".join(body)}</g>'


def rotate_pts(pts, deg, cx, cy):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in pts]


def add(name, w, h, body):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}" stroke-linecap="round" '
           f'stroke-linejoin="round">\n  ' + "\n  ".join(body) + "\n</svg>\n")
    PICTURES.append((name + ".png", w, h, svg))


# --- control bar, large buttons (icon 32 x 32) and wide button (62 x 32) ---

def block_arrow_up(p):
    pts = [(16, 4.5), (27, 15.5), (20.5, 15.5), (20.5, 27.5), (11.5, 27.5),
           (11.5, 15.5), (5, 15.5)]
    return pts


def ico_upup(p):
    return [poly(block_arrow_up(p), p["line"], p["acc"], 2)]


def ico_down(p):
    return [poly([(x, 32 - y) for x, y in block_arrow_up(p)], p["line"],
                 p["acc"], 2)]


def ico_speed(p, plus):
    body = [circle(16, 16, 12, p["line"], p["acc"], 2),
            line(10, 16, 22, 16, p["bright"], 3)]
    if plus:
        body.append(line(16, 10, 16, 22, p["bright"], 3))
    return body


def ico_jump(p, forward):
    tri = [[(5, 8), (16, 16), (5, 24)], [(16, 8), (27, 16), (16, 24)]]
    if not forward:
        tri = [[(32 - x, y) for x, y in t] for t in tri]
    return [poly(t, p["line"], p["acc"], 2) for t in tri]


def ico_roll(p, shown):
    body = [rect(3, 4, 26, 20, p["line"], "none", 2, rx=2),
            line(16, 24, 16, 28, p["line"], 2),
            line(10, 28.5, 22, 28.5, p["line"], 2)]
    if shown:
        body += [rect(6.5, 13.5, 19, 8, None, p["acc"], rx=1),
                 line(9.5, 16.25, 22.5, 16.25, p["bright"], 1.5),
                 line(11.5, 19, 20.5, 19, p["bright"], 1.5)]
    else:
        body.append(rect(6.5, 13.5, 19, 8, p["soft"], "none", 1.5, rx=1,
                         extra='stroke-dasharray="2 2.5"'))
    return body


def ico_play(p):
    return [rect(2, 2, 58, 28, p["acc"], "none", 2, rx=14),
            poly([(25, 7), (40, 16), (25, 25)], p["line"], p["acc"], 2)]


def ico_paus(p):
    return [rect(2, 2, 58, 28, p["acc"], "none", 2, rx=14),
            rect(22.5, 8, 6, 16, p["line"], p["acc"], 2, rx=1),
            rect(33.5, 8, 6, 16, p["line"], p["acc"], 2, rx=1)]


# --- control bar and grid bar, medium buttons (icon 25 x 25) ---

def ico_exit(p):
    cx, cy, r = 12.5, 13.5, 8.5
    a0, a1 = math.radians(-60), math.radians(240)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    d = f"M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 1 1 {n(x1)},{n(y1)}"
    return [path(d, p["line"], "none", 2.4),
            line(12.5, 3, 12.5, 12, p["bright"], 2.4)]


def ico_help(p):
    return [circle(12.5, 12.5, 10.5, p["line"], p["acc"], 1.5),
            path("M9.3,9.6 A3.2,3.2 0 1 1 14.9,11.7 Q12.5,12.9 12.5,15",
                 p["bright"], "none", 2.2),
            circle(12.5, 18.6, 1.4, None, p["bright"])]


def ico_info(p):
    return [circle(12.5, 12.5, 10.5, p["line"], p["acc"], 1.5),
            circle(12.5, 7.6, 1.5, None, p["bright"]),
            line(12.5, 11, 12.5, 18.5, p["bright"], 2.6)]


def ico_file(p):
    return [path("M3.5,19.5 V5.5 H9.5 L11.5,7.5 H20.5 V10.5", p["line"],
                 "none", 1.8),
            poly([(3.5, 19.5), (7, 11.5), (23, 11.5), (19.5, 19.5)],
                 p["line"], p["acc"], 1.8)]


def gear_path(cx, cy, r_out, r_in, r_hole, teeth):
    pts = []
    step = 360 / teeth
    for k in range(teeth):
        a = k * step
        for r, da in ((r_in, -step * 0.36), (r_out, -step * 0.2),
                      (r_out, step * 0.2), (r_in, step * 0.36)):
            t = math.radians(a + da)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"
    # The hole as a second sub-path: with even-odd filling it stays clear.
    d += (f" M{n(cx + r_hole)},{n(cy)} A{n(r_hole)},{n(r_hole)} 0 1 0 "
          f"{n(cx - r_hole)},{n(cy)} A{n(r_hole)},{n(r_hole)} 0 1 0 "
          f"{n(cx + r_hole)},{n(cy)} Z")
    return d


def ico_sett(p):
    return [path(gear_path(12.5, 12.5, 11, 8, 3.4, 8), p["line"], p["acc"],
                 1.5, 'fill-rule="evenodd"')]


def ico_save(p):
    return [path("M3.5,3.5 H18 L21.5,7 V21.5 H3.5 Z", p["line"], p["acc"], 1.8),
            rect(7.5, 3.5, 9, 5.5, p["line"], p["line"], 1.2),
            rect(13, 4.5, 2, 3.5, None, p["acc"]),
            rect(6.5, 13, 12, 8.5, p["line"], p["dark"], 1.2),
            line(9, 16, 16, 16, p["soft"], 1.2),
            line(9, 18.5, 16, 18.5, p["soft"], 1.2)]


def ico_edit(p):
    # Drawn lying flat, then turned so the tip points down to the left.
    body = [rect(7, 9.5, 14, 6, p["line"], p["acc"], 1.5),
            rect(20, 9.5, 2.5, 6, p["line"], p["soft"], 1.5),
            poly([(7, 9.5), (1.5, 12.5), (7, 15.5)], p["line"], "none", 1.5),
            poly([(3.6, 11.35), (1.5, 12.5), (3.6, 13.65)], None, p["bright"])]
    return [group(body, "rotate(-45 12.5 12.5)")]


def ico_undo(p):
    return [path("M6.5,9.5 H14.5 A5.5,5.5 0 0 1 14.5,20.5 H9", p["line"],
                 "none", 2.4),
            poly([(10.5, 5), (6, 9.5), (10.5, 14)], p["bright"], "none", 2.4,
                 closed=False)]


def ico_goto(p):
    return [rect(18.5, 4.5, 3.5, 16, p["line"], p["acc"], 1.5, rx=1),
            line(3.5, 12.5, 14.5, 12.5, p["line"], 2.4),
            poly([(10.5, 8), (15, 12.5), (10.5, 17)], p["bright"], "none",
                 2.4, closed=False)]


def ico_find(p):
    return [line(15.5, 15.5, 21.5, 21.5, p["line"], 3.6),
            circle(10.5, 10.5, 7, p["line"], p["acc"], 2),
            path("M6.8,10.5 A3.7,3.7 0 0 1 10.5,6.8", p["bright"], "none",
                 1.3)]


def ico_clea(p):
    body = [rect(3.5, 8.5, 17, 8, p["line"], "none", 1.6, rx=1.5),
            rect(12, 8.5, 8.5, 8, p["line"], p["acc"], 1.6, rx=1.5)]
    return [group(body, "rotate(-40 12 12.5)"),
            line(9, 22, 22, 22, p["soft"], 1.5)]


def ico_link(p, joined):
    if joined:
        links = [rect(2.5, 9.5, 12, 6, p["line"], "none", 2.2, rx=3),
                 rect(10.5, 9.5, 12, 6, p["bright"], "none", 2.2, rx=3)]
        return [group(links, "rotate(-45 12.5 12.5)")]
    links = [rect(0.5, 9.5, 10, 6, p["line"], "none", 2.2, rx=3),
             rect(14.5, 9.5, 10, 6, p["bright"], "none", 2.2, rx=3)]
    ticks = [line(12.5, 4, 12.5, 7, p["soft"], 1.5),
             line(12.5, 18, 12.5, 21, p["soft"], 1.5)]
    return [group(links + ticks, "rotate(-45 12.5 12.5)")]


# --- small icons (16 x 16) ---

def ico_okok(p):
    return [poly([(3, 8.5), (6.5, 12), (13, 4.5)], p["bright"], "none", 2.2,
                 closed=False)]


def ico_canc(p):
    return [line(4, 4, 12, 12, p["line"], 2.2),
            line(12, 4, 4, 12, p["line"], 2.2)]


def ico_colo(p):
    blob = ("M8,1.5 C12.2,1.5 14.5,4.2 14.5,7.4 C14.5,9.9 12.7,10.6 11.2,10.6 "
            "C9.9,10.6 9.4,11.6 9.9,12.6 C10.5,13.9 9.6,14.5 8,14.5 "
            "C4.2,14.5 1.5,11.6 1.5,8 C1.5,4.3 4.3,1.5 8,1.5 Z")
    return [path(blob, p["line"], "none", 1.2),
            circle(5, 6.2, 1.4, None, "#e04848"),
            circle(8.6, 4.6, 1.4, None, "#f0d040"),
            circle(11.6, 6.8, 1.4, None, "#3d8ad8"),
            circle(4.8, 10.2, 1.4, None, "#48b858")]


def ico_font(p):
    return [poly([(2.5, 14.5), (8, 1.8), (13.5, 14.5)], p["bright"], "none",
                 2, closed=False),
            line(5, 10, 11, 10, p["bright"], 1.6)]


def ico_test(p):
    # Colour bars: white, yellow, cyan, green, magenta, red, blue.
    bars = ("#ffffff", "#f0d040", "#40c8d8", "#48b858", "#d050c8", "#e04848",
            ACCENT)
    body = [rect(1 + 2 * i, 3, 2, 10, None, c) for i, c in enumerate(bars)]
    return body + [rect(0.5, 2.5, 15, 11, p["line"], "none", 1)]


def ico_floppy16(p):
    return [path("M2.5,2.5 H11.5 L13.5,4.5 V13.5 H2.5 Z", p["line"], p["acc"],
                 1),
            rect(5, 2.5, 5, 3.5, None, p["line"]),
            rect(4.5, 8.5, 7, 5, p["line"], p["dark"], 1)]


def ico_folder16(p):
    return [path("M1.5,13.5 V3.5 H5.5 L7,5 H13.5 V7", p["line"], "none", 1),
            poly([(1.5, 13.5), (4, 7.5), (15, 7.5), (12.5, 13.5)], p["line"],
                 p["acc"], 1)]


def arc_arrow(cx, cy, r, a0, a1, stroke, w, head):
    """Clockwise arc from angle a0 to a1 (degrees), ending in a filled head
    whose base sits on the arc's end."""
    t0, t1 = math.radians(a0), math.radians(a1)
    x0, y0 = cx + r * math.cos(t0), cy + r * math.sin(t0)
    x1, y1 = cx + r * math.cos(t1), cy + r * math.sin(t1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    d = f"M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 {large} 1 {n(x1)},{n(y1)}"
    tx, ty = -math.sin(t1), math.cos(t1)  # direction of travel
    nx, ny = math.cos(t1), math.sin(t1)  # outward
    pts = [(x1 + nx * head, y1 + ny * head),
           (x1 + tx * head * 1.2, y1 + ty * head * 1.2),
           (x1 - nx * head, y1 - ny * head)]
    return [path(d, stroke, "none", w), poly(pts, None, stroke)]


def ico_base(p):
    # Counter-clockwise "back to start" arrow: mirror a clockwise one.
    body = arc_arrow(8, 8.6, 5.2, -30, 240, p["line"], 1.7, 3.2)
    return [group(body, "matrix(-1 0 0 1 16 0)")]


def ico_flag(p):
    # Shown in grid cells, which may be dark or white: white cloth, blue edge.
    return [line(3.5, 1.5, 3.5, 15, "#888888", 1.5),
            path("M4.2,2 H13.5 L10.8,5.5 L13.5,9 H4.2 Z", ACCENT, "#ffffff",
                 1)]


def ico_edit16(p):
    # Grid-cell pencil: light body with a blue edge reads on dark and white.
    body = [rect(3.5, 5.5, 8, 5, ACCENT, "#e8e8e8", 0.9),
            rect(1.5, 5.5, 2, 5, ACCENT, ACCENT, 0.9),
            poly([(11.5, 5.5), (15.2, 8), (11.5, 10.5)], ACCENT, "#f0d9a0",
                 0.9),
            poly([(13.7, 7), (15.2, 8), (13.7, 9)], None, "#222222")]
    return [group(body, "rotate(-45 8 8)")]


def ico_info_goto(p):
    return [circle(8, 8, 7, "#ffffff", ACCENT, 1),
            line(4.5, 8, 11, 8, "#ffffff", 1.6),
            poly([(8.3, 5.2), (11.2, 8), (8.3, 10.8)], "#ffffff", "none", 1.6,
                 closed=False)]


def ico_cent(p):
    return [line(8, 0.5, 8, 4, p["line"], 1.2),
            line(8, 12, 8, 15.5, p["line"], 1.2),
            line(0.5, 8, 4, 8, p["line"], 1.2),
            line(12, 8, 15.5, 8, p["line"], 1.2),
            circle(8, 8, 5, p["line"], p["acc"], 1.2),
            circle(8, 8, 1.6, None, p["bright"])]


def ico_clos(p, hover):
    if hover:
        return [circle(8, 8, 7.5, None, ACCENT),
                line(5, 5, 11, 11, "#ffffff", 1.8),
                line(11, 5, 5, 11, "#ffffff", 1.8)]
    return [line(4.5, 4.5, 11.5, 11.5, p["line"], 1.8),
            line(11.5, 4.5, 4.5, 11.5, p["line"], 1.8)]


def ico_move(p, deg):
    pts = rotate_pts([(8, 3), (13.5, 11), (2.5, 11)], deg, 8, 8)
    return [poly(pts, p["line"], p["acc"], 1.3)]


BAR_LENGTHS = (14, 10, 12, 8)


def ico_hori(p, where):
    body = []
    for i, length in enumerate(BAR_LENGTHS):
        x = {"left": 1, "cent": (16 - length) / 2, "righ": 15 - length}[where]
        body.append(rect(x, 1 + 4 * i, length, 2, None, p["line"]))
    return body


def ico_vert(p, where):
    top = {"topy": 3, "cent": 5, "bott": 7}[where]
    return [rect(1.5, 1.5, 13, 13, p["soft"], "none", 1),
            rect(3, top, 10, 2, None, p["bright"]),
            rect(4, top + 4, 8, 2, None, p["bright"])]


def ico_radio(p, on):
    if on:
        return [circle(8, 8, 6.5, p["line"], ACCENT, 1.2),
                circle(8, 8, 2.6, None, "#ffffff")]
    return [circle(8, 8, 6.5, "#aaaaaa", "none", 1.2)]


def ico_check(p, on):
    if on:
        return [rect(2.5, 2.5, 11, 11, p["line"], ACCENT, 1, rx=2),
                poly([(5, 8.2), (7.2, 10.4), (11.2, 5.6)], "#ffffff", "none",
                     1.8, closed=False)]
    return [rect(2.5, 2.5, 11, 11, "#aaaaaa", "none", 1, rx=2)]


def ico_size(p, vertical):
    # Cursor: white with a black edge so it shows on any background.
    pts = [(0.5, 8), (4.5, 4), (4.5, 6.5), (11.5, 6.5), (11.5, 4), (15.5, 8),
           (11.5, 12), (11.5, 9.5), (4.5, 9.5), (4.5, 12)]
    if vertical:
        pts = [(y, x) for x, y in pts]
    return [poly(pts, "#000000", "#ffffff", 1)]


# --- scroll bar and spin box arrows ---

def ico_scro(p, deg, w, h):
    # Drawn pointing up in a 10 x 12 box, turned for the other directions.
    pts = [(5, 3.2), (8.6, 8.3), (1.4, 8.3)]
    if deg == 180:
        pts = [(x, 12 - y) for x, y in pts]
    elif deg == -90:
        pts = [(y, x) for x, y in pts]
    elif deg == 90:
        pts = [(12 - y, x) for x, y in pts]
    return [poly(pts, "#333333", "#dddddd", 1)]


def ico_spin(up, disabled):
    # The spin buttons are light (#eeeeee), so the arrows are dark.
    colour = "#aaaaaa" if disabled else "#222222"
    rows = [(3, 1), (2, 3), (1, 5), (0, 7)]
    body = []
    for i, (x, w) in enumerate(rows):
        y = 1 + i if up else 3 - i
        body.append(rect(x, y, w, 1, None, colour,
                         extra='shape-rendering="crispEdges"'))
    return body


# --- cursors (32 x 32, hot spot at the centre pixel 16, 16) ---

def ico_cursor_cross(p):
    c = 16.5
    arms = [(c, 3, c, 12.5), (c, 20.5, c, 30), (3, c, 12.5, c),
            (20.5, c, 30, c)]
    body = [line(*a, "#000000", 3, 'stroke-linecap="square"') for a in arms]
    body += [line(*a, "#ffffff", 1, 'stroke-linecap="butt"') for a in arms]
    body += [rect(15, 15, 3, 3, None, "#000000"),
             rect(16, 16, 1, 1, None, "#ffffff")]
    return body


def ico_cursor_move(p):
    c, a, h, head, reach = 16.5, 1.5, 4.5, 5, 13
    arm = [(c - a, c - a), (c - a, c - reach + head), (c - h, c - reach + head),
           (c, c - reach), (c + h, c - reach + head), (c + a, c - reach + head),
           (c + a, c - a)]
    pts = []
    for k in range(4):
        pts += rotate_pts(arm, 90 * k, c, c)[:-1]
    return [poly(pts, "#000000", "#ffffff", 1.2, extra='stroke-linejoin="miter"')]


# --- logo and application icon ---

def darvo_letters(x0, base, stroke, w):
    """The word "Darvo" in geometric strokes, cap height 46, x-height 28."""
    cap, xh = base - 46, base - 28
    r = 14
    d = [f"M{n(x0)},{n(cap)} V{n(base)} H{n(x0 + 9)} "
         f"A23,23 0 0 0 {n(x0 + 9)},{n(cap)} Z"]
    ax = x0 + 55
    body = [path(d[0], stroke, "none", w),
            circle(ax, base - r, r, stroke, "none", w),
            line(ax + r, xh, ax + r, base, stroke, w)]
    rx = ax + r + 15
    body += [line(rx, xh, rx, base, stroke, w),
             path(f"M{n(rx)},{n(xh + 11)} A11,11 0 0 1 {n(rx + 11)},{n(xh)} "
                  f"H{n(rx + 14)}", stroke, "none", w)]
    vx = rx + 24
    body.append(poly([(vx, xh), (vx + 12, base), (vx + 24, xh)], stroke,
                     "none", w, closed=False))
    ox = vx + 24 + 10 + r
    body.append(circle(ox, base - r, r, stroke, ACCENT, w))
    return body, ox + r + w / 2 - (x0 - w / 2)


def ico_logo(p):
    body = [rect(0, 0, 250, 300, None, "#000000")]
    # A title frame with two lines of text: what the program shows.
    body += [rect(40, 60, 170, 56, ACCENT, "none", 2, rx=4),
             rect(60, 77, 130, 7, None, "#ffffff", rx=3.5),
             rect(80, 92, 90, 7, None, "#bbbbbb", rx=3.5)]
    _, width = darvo_letters(0, 0, "#fff", 5)
    x0 = (250 - width) / 2 + 2.5
    letters, _ = darvo_letters(x0, 190, "#ffffff", 5)
    body += letters
    body += [line(70, 214, 180, 214, ACCENT, 1.5),
             f'<text x="125" y="237" text-anchor="middle" '
             f'font-family="DejaVu Sans, sans-serif" font-size="10" '
             f'letter-spacing="4" fill="#888888">SURTITLES</text>']
    return body


def ico_app(p):
    return [rect(2, 2, 60, 60, ACCENT, "#000000", 2.5, rx=12),
            path("M24.5,9 V31 H30.5 A11,11 0 0 0 30.5,9 Z", "#ffffff", "none",
                 4),
            rect(9, 37, 46, 17, None, ACCENT, rx=2),
            rect(14, 41, 36, 3.5, None, "#ffffff", rx=1.75),
            rect(20, 47, 24, 3.5, None, "#cccccc", rx=1.75)]


def build():
    E, D = ENAB, DISA
    # Control bar: large buttons 35 x 35 and the wide start / pause button
    # 65 x 35; the icon is 3 pixels smaller each way.
    add("Darvo_upup", 32, 32, ico_upup(E))
    add("Darvo_down", 32, 32, ico_down(E))
    add("Darvo_acce", 32, 32, ico_speed(E, True))
    add("Darvo_dece", 32, 32, ico_speed(E, False))
    add("Darvo_jump", 32, 32, ico_jump(E, True))
    add("Darvo_jump_back", 32, 32, ico_jump(E, False))
    add("Darvo_roll_open", 32, 32, ico_roll(E, True))
    add("Darvo_roll_clos", 32, 32, ico_roll(E, False))
    add("Darvo_play", 62, 32, ico_play(E))
    add("Darvo_paus", 62, 32, ico_paus(E))
    # Medium buttons 28 x 28 (control bar right side, grid bar).
    add("Darvo_exit", 25, 25, ico_exit(E))
    add("Darvo_file", 25, 25, ico_file(E))
    add("Darvo_clea", 25, 25, ico_clea(E))
    add("Darvo_link_done", 25, 25, ico_link(E, True))
    add("Darvo_link_none", 25, 25, ico_link(E, False))
    for stem, fn in (("help", ico_help), ("info", ico_info), ("sett", ico_sett),
                     ("save", ico_save), ("edit", ico_edit), ("undo", ico_undo),
                     ("goto", ico_goto), ("find", ico_find)):
        add(f"Darvo_{stem}_enab", 25, 25, fn(E))
        add(f"Darvo_{stem}_disa", 25, 25, fn(D))
    # Push-button, grid-cell and title-strip icons, drawn at 16 x 16.
    add("Darvo_okok", 16, 16, ico_okok(E))
    add("Darvo_canc", 16, 16, ico_canc(E))
    add("Darvo_colo", 16, 16, ico_colo(E))
    add("Darvo_font", 16, 16, ico_font(E))
    add("Darvo_test", 16, 16, ico_test(E))
    add("Darvo_sett_save", 16, 16, ico_floppy16(E))
    add("Darvo_sett_load", 16, 16, ico_folder16(E))
    add("Darvo_base", 16, 16, ico_base(E))
    add("Darvo_flag", 16, 16, ico_flag(E))
    add("Darvo_edit", 16, 16, ico_edit16(E))
    add("Darvo_info_goto", 16, 16, ico_info_goto(E))
    add("Darvo_clos", 16, 16, ico_clos(E, False))
    add("Darvo_clos_over", 16, 16, ico_clos(E, True))
    # Small tool buttons 17 x 17 with a 16 x 16 icon.
    add("Darvo_cent", 16, 16, ico_cent(E))
    add("Darvo_xupx", 16, 16, ico_move(E, 0))
    add("Darvo_xrig", 16, 16, ico_move(E, 90))
    add("Darvo_xdow", 16, 16, ico_move(E, 180))
    add("Darvo_xlef", 16, 16, ico_move(E, 270))
    for where in ("left", "cent", "righ"):
        add(f"Darvo_hori_{where}", 16, 16, ico_hori(E, where))
    for where in ("topy", "cent", "bott"):
        add(f"Darvo_vert_{where}", 16, 16, ico_vert(E, where))
    # Indicators.
    add("Darvo_butY", 16, 16, ico_radio(E, True))
    add("Darvo_butN", 16, 16, ico_radio(E, False))
    add("Darvo_chck_chck", 16, 16, ico_check(E, True))
    add("Darvo_chck_unch", 16, 16, ico_check(E, False))
    # Scroll bar 10 pixels thick, arrow cells 12 pixels long.
    add("Darvo_scro_upup", 10, 12, ico_scro(E, 0, 10, 12))
    add("Darvo_scro_down", 10, 12, ico_scro(E, 180, 10, 12))
    add("Darvo_scro_left", 12, 10, ico_scro(E, -90, 12, 10))
    add("Darvo_scro_righ", 12, 10, ico_scro(E, 90, 12, 10))
    # Spin buttons 9 x 7 with a 1-pixel border leave 7 x 5 for the arrow.
    add("Darvo_spin_upup", 7, 5, ico_spin(True, False))
    add("Darvo_spin_upup_disa", 7, 5, ico_spin(True, True))
    add("Darvo_spin_down", 7, 5, ico_spin(False, False))
    add("Darvo_spin_down_disa", 7, 5, ico_spin(False, True))
    # Cursors.
    add("Darvo_size", 16, 16, ico_size(E, False))
    add("Darvo_size_vert", 16, 16, ico_size(E, True))
    add("Darvo_curV", 32, 32, ico_cursor_cross(E))
    add("Darvo_curH", 32, 32, ico_cursor_move(E))
    # Logo and application icon.
    add("Darvo_logo", 250, 300, ico_logo(E))
    add("darvo", 64, 64, ico_app(E))


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))


def to_rgba(file_name):
    """Rewrites an opaque 8-bit RGB PNG as RGBA, so that every picture has
    an alpha channel (the rasteriser drops it for fully opaque images).
    Other PNGs are left alone. Returns True if the file was rewritten."""
    with open(file_name, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"not a PNG: {file_name}")
    pos, ihdr, idat = 8, None, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            ihdr = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB",
                                                                  ihdr)
    if depth != 8 or colour != 2 or interlace != 0:
        return False
    raw = zlib.decompress(idat)
    bpp, stride = 3, width * 3
    prev = bytearray(stride)
    out = bytearray()
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                row[i] = (row[i] + a) & 0xff
            elif ftype == 2:
                row[i] = (row[i] + b) & 0xff
            elif ftype == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xff
            elif ftype == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 0xff
        out.append(0)
        for x in range(width):
            out += row[x * 3:x * 3 + 3] + b"\xff"
        prev = row
    png = (b"\x89PNG\r\n\x1a\n" +
           png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0,
                                          0, 0)) +
           png_chunk(b"IDAT", zlib.compress(bytes(out), 9)) +
           png_chunk(b"IEND", b""))
    with open(file_name, "wb") as f:
        f.write(png)
    return True


def main():
    if sys.argv[1:2] == ["--rgba"]:
        for file_name in sys.argv[2:]:
            if to_rgba(file_name):
                print(f"{os.path.basename(file_name)}: alpha channel added")
        return
    build()
    os.makedirs(SRC, exist_ok=True)
    names = set()
    for name, _, _, svg in PICTURES:
        if name in names:
            sys.exit(f"picture drawn twice: {name}")
        names.add(name)
        with open(os.path.join(SRC, name[:-4] + ".svg"), "w",
                  encoding="utf-8") as f:
            f.write(svg)
    with open(os.path.join(IMAG, "pictures.txt"), "w", encoding="utf-8") as f:
        for name, w, h, _ in sorted(PICTURES):
            f.write(f"{name} {w} {h}\n")
    print(f"{len(PICTURES)} pictures written to {SRC}")


if __name__ == "__main__":
    main()
