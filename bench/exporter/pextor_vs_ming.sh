#!/usr/bin/env bash
# The program from the outside: start-up, peak memory and whole-export time of `pextor -e`,
# measured with /usr/bin/time, several runs, medians.
#   bench/exporter/pextor_vs_ming.sh BUILD_DIR [MING_ANIM] [RUNS]
# 1. A design of three rectangles: median wall time and peak resident memory (goals: under 20 ms
#    and 10 MB).
# 2. With MING_ANIM (the side-by-side program of a public SWF library, built outside the
#    project), the reference cases N x F = 20 x 1500, 200 x 1500, 1000 x 250: pextor and that
#    program alternately, RUNS pairs, the median of the per-pair time ratios (goal: at most 0.5).
# The designs come from build/bench/exporter/make_perf_design. Note the machine's load: the
# ratios hold on a shared machine, the absolute times do not.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [MING_ANIM] [RUNS]}
ming=${2:-}
runs=${3:-7}
pextor=$build/exporter/pextor
make_design=$build/bench/exporter/make_perf_design
for program in "$pextor" "$make_design"; do
    [ -x "$program" ] || { echo "$program is missing: build it first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# median <numbers...>
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# timed <output file> <command...>: "wall_seconds peak_kb" of one run. The wall time is taken
# around the program itself (bash's microsecond clock, no extra process in between); the peak
# comes from a second run under /usr/bin/time, whose own start-up would otherwise count.
timed() {
    local out=$1 start end
    shift
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    end=$EPOCHREALTIME
    /usr/bin/time -o "$out" -f "%M" "$@" >/dev/null 2>&1
    echo "$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.4f", e - s}') $(cat "$out")"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
"$make_design" 3 25 "$work/three.kvd"
walls=() peaks=()
for ((i = 0; i < runs; i++)); do
    read -r wall peak < <(timed "$work/t" "$pextor" -e "$work/three.kvd" "$work/three.swf")
    walls+=("$wall")
    peaks+=("$peak")
done
echo "three rectangles: median $(median "${walls[@]}") s wall, $(median "${peaks[@]}") KB peak" \
    "($runs runs; walls ${walls[*]})"

[ -n "$ming" ] || exit 0
for case in "20 1500" "200 1500" "1000 250"; do
    read -r n f <<<"$case"
    "$make_design" "$n" "$f" "$work/d.kvd"
    ratios=() ours=() theirs=()
    for ((i = 0; i < runs; i++)); do
        read -r a _ < <(timed "$work/t" "$pextor" -e "$work/d.kvd" "$work/d.swf")
        read -r b _ < <(timed "$work/t" "$ming" "$n" "$f" "$work/m.swf")
        ours+=("$a")
        theirs+=("$b")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.3f", (b > 0) ? a / b : 0}')")
    done
    echo "$n x $f: pextor median $(median "${ours[@]}") s, other $(median "${theirs[@]}") s," \
        "median ratio $(median "${ratios[@]}") (ratios ${ratios[*]}; movies" \
        "$(stat -c %s "$work/d.swf") and $(stat -c %s "$work/m.swf") bytes)"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
