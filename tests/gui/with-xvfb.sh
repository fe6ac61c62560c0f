#!/bin/bash
# with-xvfb.sh CMD...: runs CMD on an X server of its own and exits with CMD's code. The server
# picks a free display number itself (-displayfd), so runs started together never collide.
tmp=$(mktemp -d)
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
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11
"$@"
rc=$?
kill $xpid 2>/dev/null
wait $xpid 2>/dev/null
rm -rf "$tmp"
exit $rc
