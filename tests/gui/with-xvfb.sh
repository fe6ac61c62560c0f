#!/bin/bash
# with-xvfb.sh [--openbox] CMD...: runs CMD on an X server of its own and exits with CMD's code.
# The server picks a free display number itself (-displayfd), so runs started together never
# collide. With --openbox the window manager runs on that display first, as on a user's desktop
# (title bars, focus given by the manager, maximise and restore); CMD starts once it has taken
# the screen.
#
# A server is used only once a client has reached it: on a busy machine a display number freed
# by a server still shutting down can be taken by a new one whose socket the old one then
# removes, and nothing can connect to it. Such a server, or a manager that could not open it,
# is dropped and the set-up starts over on a new server (three tries).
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

xpid=""
wpid=""
stop_display() {
    [ -n "$wpid" ] && kill $wpid 2>/dev/null && wait $wpid 2>/dev/null
    [ -n "$xpid" ] && kill $xpid 2>/dev/null && wait $xpid 2>/dev/null
    wpid=""
    xpid=""
}

# until_true <seconds> <command...>: runs the command every 50 ms until it succeeds or the
# seconds have passed.
until_true() {
    local limit=$((SECONDS + $1))
    shift
    while ! "$@"; do
        [ $SECONDS -ge $limit ] && return 1
        sleep 0.05
    done
}
server_reached() { xprop -root -display "$DISPLAY" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; }
manager_up() {
    kill -0 $wpid 2>/dev/null || return 0 # a manager that ended is not waited for
    xprop -root -display "$DISPLAY" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# start_display: one try at a server (and the manager); 0 once CMD may start.
start_display() {
    rm -f "$tmp/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    xpid=$!
    if ! until_true 10 test -s "$tmp/display"; then
        echo "with-xvfb: the X server did not start" >&2
        cat "$tmp/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$tmp/display")"
    if ! until_true 10 server_reached; then
        echo "with-xvfb: the X server on $DISPLAY cannot be reached" >&2
        cat "$tmp/xvfb.log" >&2
        return 1
    fi
    step "X server on $DISPLAY"
    [ -z "$wm" ] && return 0
    # A private configuration folder: the user's own openbox settings never reach a test.
    XDG_CONFIG_HOME="$tmp/config" openbox --sm-disable >"$tmp/wm.log" 2>&1 &
    wpid=$!
    # The manager has taken the screen once it names its check window on the root window.
    until_true 20 manager_up
    if ! kill -0 $wpid 2>/dev/null || ! manager_up; then
        echo "with-xvfb: openbox did not take the screen" >&2
        cat "$tmp/wm.log" >&2
        return 1
    fi
    step "openbox on the screen"
}

unset WAYLAND_DISPLAY
export GDK_BACKEND=x11
ready=""
for try in 1 2 3; do
    if start_display; then
        ready=1
        break
    fi
    stop_display
    [ $try -lt 3 ] && echo "with-xvfb: starting over on a new server" >&2
done
if [ -z "$ready" ]; then
    rm -rf "$tmp"
    exit 2
fi
"$@"
rc=$?
stop_display
rm -rf "$tmp"
exit $rc
