#!/bin/bash
# with-xvfb.sh [--openbox] CMD...: runs CMD on an X server of its own and exits with CMD's code.
# The server picks a free display number itself (-displayfd), so runs started together never
# collide. With --openbox the window manager runs on that display first, as on a user's desktop
# (title bars, focus given by the manager, maximise and restore); CMD starts once it has taken
# the screen.
wm=""
if [ "${1:-}" = "--openbox" ]; then
    wm=openbox
    shift
fi
tmp=$(mktemp -d)
# Each step says on stderr when it is done and after how long: a test that ends by its time
# limit shows whether it got as far as its own program.
started=$SECONDS
step() { echo "with-xvfb: $1 after $((SECONDS - started)) s" >&2; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
for _ in $(seq 1 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
if [ ! -s "$tmp/display" ]; then
    echo "with-xvfb: the X server did not start" >&2
    cat "$tmp/xvfb.log" >&2
    kill $xpid 2>/dev/null
    rm -rf "$tmp"
    exit 2
fi
export DISPLAY=":$(head -n1 "$tmp/display")"
step "X server on $DISPLAY"
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11
wpid=""
if [ -n "$wm" ]; then
    # A private configuration folder: the user's own openbox settings never reach a test.
    XDG_CONFIG_HOME="$tmp/config" openbox --sm-disable >"$tmp/wm.log" 2>&1 &
    wpid=$!
    # The manager has taken the screen once it names its check window on the root window.
    for _ in $(seq 1 400); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
        echo "with-xvfb: openbox did not take the screen" >&2
        cat "$tmp/wm.log" >&2
        kill $wpid $xpid 2>/dev/null
        rm -rf "$tmp"
        exit 2
    fi
    step "openbox on the screen"
fi
"$@"
rc=$?
[ -n "$wpid" ] && kill $wpid 2>/dev/null && wait $wpid 2>/dev/null
kill $xpid 2>/dev/null
wait $xpid 2>/dev/null
rm -rf "$tmp"
exit $rc
