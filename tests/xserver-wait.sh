#!/usr/bin/env bash
# Checks tests/xserver.sh with a stand-in for Xvfb on PATH: a server that takes longer than the
# old fixed 30 s to give its display is still waited for within the test's time limit, one that
# never answers fails at that limit, and one that dies fails at once.
# Usage: tests/xserver-wait.sh PATH/TO/xserver.sh
set -uo pipefail
xserver=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
fail=0

# The stand-in gives display 99 after XVFB_DELAY seconds (never when "never"), then waits to be
# ended; with "die" it ends at once.
cat >"$bin/Xvfb" <<'STUB'
#!/usr/bin/env bash
case "$XVFB_DELAY" in
    die) exit 1 ;;
    never) exec sleep 600 ;;
esac
sleep "$XVFB_DELAY"
echo 99 >&3
exec sleep 600
STUB
chmod +x "$bin/Xvfb"

run() { # DELAY LIMIT: prints the display the command saw, returns xserver.sh's status
    PATH="$bin:$PATH" XVFB_DELAY=$1 DARVO_TEST_TIMEOUT=$2 "$xserver" bash -c 'echo "$DISPLAY"' 2>/dev/null
}

got=$(run 32 60)
[ "$got" = ":99" ] || { echo "FAIL: a server ready after 32 s was not waited for (got '$got')"; fail=1; }

start=$SECONDS
got=$(run never 3)
status=$?
[ $status -ne 0 ] && [ -z "$got" ] || { echo "FAIL: a server that never answers did not fail"; fail=1; }
[ $((SECONDS - start)) -lt 20 ] || { echo "FAIL: the wait went past the time limit"; fail=1; }

start=$SECONDS
run die 60 >/dev/null
status=$?
[ $status -ne 0 ] || { echo "FAIL: a server that died did not fail"; fail=1; }
[ $((SECONDS - start)) -lt 20 ] || { echo "FAIL: a dead server was waited for"; fail=1; }

[ $fail -eq 0 ] && echo "PASS: xserver.sh waits as long as the time limit allows"
exit $fail
