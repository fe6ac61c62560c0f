#!/bin/bash
# sanitized-preview.sh <pextor> <design> <seconds>: previews the design in a sanitizer build of
# pextor (on the display it is given, see with-xvfb.sh) for that many seconds once its window and
# its web engine are up, then closes it. Fails when the preview does not come up within 60 s
# (pextor's own patience for its window), ends before the time is over, or when anything printed
# a sanitizer report.
pextor=$1
design=$2
seconds=$3
work=$(mktemp -d)
log=$work/pextor.log
pid=""
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "sanitized-preview: $1" >&2
    echo "--- pextor's output:" >&2
    tail -n 80 "$log" >&2
    exit 1
}

# A report halts the program that met it; leaks are left to the other sanitizer tests (the
# toolkit's own would drown the report).
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$pextor" -e "$design" __preview__ >"$log" 2>&1 &
pid=$!

# The window is up once the X server lists it; the web engine runs in a child process of pextor.
window_up() { xwininfo -root -tree 2>/dev/null | grep -q '"Kivo Flash Previewer"'; }
engine_up() { pgrep -P "$pid" -f WebKitWebProcess >/dev/null; }
limit=$((SECONDS + 60))
until window_up && engine_up; do
    kill -0 "$pid" 2>/dev/null || fail "pextor ended before its preview was up"
    [ $SECONDS -ge $limit ] && fail "no preview window with its web engine after 60 s"
    sleep 0.2
done
echo "sanitized-preview: the preview is up; running it for $seconds s" >&2

end=$((SECONDS + seconds))
while [ $SECONDS -lt "$end" ]; do
    kill -0 "$pid" 2>/dev/null || fail "pextor ended after $((seconds - (end - SECONDS))) s of $seconds"
    sleep 1
done
kill "$pid"
wait "$pid" 2>/dev/null
pid=""
if grep -qE 'runtime error:|ERROR: AddressSanitizer|SUMMARY: (Address|UndefinedBehavior)Sanitizer' "$log"; then
    fail "a sanitizer report"
fi
echo "sanitized-preview: $seconds s without a report" >&2
