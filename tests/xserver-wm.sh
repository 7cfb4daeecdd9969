# Sourced by xserver.sh once its server runs (DISPLAY set): starts the window manager that
# DARVO_TEST_WM names (openbox) with its packaged configuration, whatever the home folder holds,
# and waits until it manages the screen. It ends by itself with the server.
case "$DARVO_TEST_WM" in
openbox) wm_args=(--sm-disable --config-file /etc/xdg/openbox/rc.xml) ;;
*) wm_args=() ;;
esac
"$DARVO_TEST_WM" "${wm_args[@]}" </dev/null >/dev/null 2>&1 &
wmpid=$!
# An EWMH window manager names itself on the root window once it manages the screen.
wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true) == *"window id"* ]]; }
for _ in $(seq 300); do
    wm_ready && break
    kill -0 "$wmpid" 2>/dev/null || { echo "xserver.sh: $DARVO_TEST_WM did not start" >&2; exit 1; }
    sleep 0.1
done
wm_ready || { echo "xserver.sh: $DARVO_TEST_WM did not take the screen within 30 s" >&2; exit 1; }
# Tests that act differently under a window manager learn it from here.
export DARVO_XSERVER_WM=$DARVO_TEST_WM
