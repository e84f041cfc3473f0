#!/bin/bash
# The share of one core an open program window takes while it sits idle
# with its timer running: the program is started (on Qt's offscreen platform,
# or under a virtual X server with --xvfb), left for SECONDS seconds, and its
# user and system time are read from /proc/<pid>/stat before it is stopped.
#
#   scripts/cpu_share.sh [--xvfb] [--core N] PROGRAM [SECONDS [ARGUMENTS...]]
#   scripts/cpu_share.sh --core 5 build/src/virad/Virad 10
#   scripts/cpu_share.sh --core 5 build/bench/bare_window 10 timer
#
# Prints the CPU seconds, the wall seconds, the share in per cent and the
# load average at the end. A program that is missing, does not start or ends
# before the measurement is over is reported on stderr, with exit status 1.
set -euo pipefail

fail() {
  echo "cpu_share.sh: $*" >&2
  exit 1
}

xvfb=0
core=""
while [ $# -gt 0 ]; do
  case "$1" in
    --xvfb) xvfb=1; shift ;;
    --core) core="$2"; shift 2 ;;
    *) break ;;
  esac
done
program="${1:?program path}"
seconds="${2:-10}"
shift $(( $# < 2 ? $# : 2 ))
arguments=("$@")
pin=()
[ -n "$core" ] && pin=(taskset -c "$core")
[ -f "$program" ] || fail "$program: no such file"
[ -x "$program" ] || fail "$program: not executable"
if [ "$xvfb" = 1 ]; then
  command -v xvfb-run >/dev/null || fail "xvfb-run is missing (package xvfb): run scripts/setup.sh"
  command -v xauth >/dev/null || fail "xauth is missing (xvfb-run needs it): run scripts/setup.sh"
fi

# The program's own process: under xvfb-run it is a child of the wrapper.
find_pid() {
  local wrapper="$1" name
  name="$(basename "$program")"
  for _ in $(seq 1 100); do
    local p
    p="$(pgrep -n -x "$name" -P "$(pgrep -d, -P "$wrapper" || echo "$wrapper")" 2>/dev/null || true)"
    if [ -z "$p" ]; then p="$(pgrep -n -x "$name" -P "$wrapper" 2>/dev/null || true)"; fi
    if [ -n "$p" ]; then echo "$p"; return; fi
    kill -0 "$wrapper" 2>/dev/null || return 0
    sleep 0.05
  done
}

# Whether the measured process still runs (a zombie has ended).
running() {
  [ -r "/proc/$1/stat" ] && [ "$(sed 's/^.*) //' "/proc/$1/stat" | cut -d' ' -f1)" != Z ]
}

# The exit status of the started process once it has ended.
ended() {
  local status=0
  kill -0 "$wrapper" 2>/dev/null && kill "$wrapper" 2>/dev/null
  wait "$wrapper" 2>/dev/null || status=$?
  fail "$program ended $1 (exit status $status)"
}

# utime + stime of a process, in clock ticks (fields 14 and 15 of stat,
# counted after the parenthesised command name).
cpu_ticks() {
  local rest
  rest="$(sed 's/^.*) //' "/proc/$1/stat")"
  awk '{ print $12 + $13 }' <<<"$rest"
}

if [ "$xvfb" = 1 ]; then
  "${pin[@]}" xvfb-run -a -s "-screen 0 1024x768x24" "$program" "${arguments[@]}" >/dev/null 2>&1 &
  wrapper=$!
  pid="$(find_pid "$wrapper")"
  [ -n "$pid" ] || ended "before it showed under xvfb-run"
else
  QT_QPA_PLATFORM=offscreen "${pin[@]}" "$program" "${arguments[@]}" >/dev/null 2>&1 &
  wrapper=$!
  pid=$wrapper
fi

sleep 1  # start-up is not part of the idle share
running "$pid" || ended "during its start-up"
start_ticks="$(cpu_ticks "$pid")"
start_wall="$(date +%s.%N)"
sleep "$seconds"
running "$pid" || ended "before the measurement was over"
end_ticks="$(cpu_ticks "$pid")"
end_wall="$(date +%s.%N)"
kill "$pid" 2>/dev/null || true
wait "$wrapper" 2>/dev/null || true

hz="$(getconf CLK_TCK)"
awk -v t0="$start_ticks" -v t1="$end_ticks" -v w0="$start_wall" -v w1="$end_wall" -v hz="$hz" \
    'BEGIN { cpu = (t1 - t0) / hz; wall = w1 - w0;
             printf "cpu %.2f s  wall %.2f s  share %.1f %%\n", cpu, wall, 100 * cpu / wall }'
uptime
