# Sourced by xserver.sh once its server runs (DISPLAY set): starts the window manager that
# DARVO_TEST_WM names (openbox) with its packaged configuration, whatever the home folder holds,
# and waits until it manages the screen. It ends by itself with the server.
case "$DARVO_TEST_WM" in
openbox) wm_args=(--sm-disable --config-file /etc/xdg/openbox/rc.xml) ;;
*) wm_args=() ;;
esac
# An EWMH window manager names itself on the root window once it manages the screen.
wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true) == *"window id"* ]]; }
wm_log=$(mktemp)
# A window manager started beside many others on a busy machine has been seen to quit at once:
# it gets three tries, and the last one's words are shown if it never takes the screen.
for _ in 1 2 3; do
    "$DARVO_TEST_WM" "${wm_args[@]}" </dev/null >"$wm_log" 2>&1 &
    wmpid=$!
    for _ in $(seq 300); do
        wm_ready && break
        kill -0 "$wmpid" 2>/dev/null || break
        sleep 0.1
    done
    wm_ready && break
    kill "$wmpid" 2>/dev/null || true
    sleep 0.5
done
if ! wm_ready; then
    echo "xserver.sh: $DARVO_TEST_WM did not take the screen:" >&2
    cat "$wm_log" >&2
    rm -f "$wm_log"
    exit 1
fi
rm -f "$wm_log"
# Tests that act differently under a window manager learn it from here.
export DARVO_XSERVER_WM=$DARVO_TEST_WM
