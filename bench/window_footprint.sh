#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real window's footprint under Xvfb: peak resident memory
# (VmHWM) and the voluntary context switches of all its threads while it sits
# idle on the drawing screen, and the lines it writes to standard error.
# Not a test: it prints figures. Usage: window_footprint.sh KAVO [IDLE-SECONDS]
# AUDIO=dummy (or another SDL audio driver) plays the tones through it.
set -u
kavo=$(realpath "$1")
idle_s=${2:-5}
source "$(dirname "$0")/../tests/xvfb_lib.sh"
start_xvfb
unset SDL_AUDIODRIVER  # as a user runs it: the machine's own sound, or none
[ -n "${AUDIO:-}" ] && export SDL_AUDIODRIVER=$AUDIO

cd "$work"
"$kavo" >out.txt 2>err.txt &
app=$!
focus_window >/dev/null || { echo "no window"; cat err.txt; exit 1; }
to_new_plan
# A line, and z, which beeps; then the tones' device has time to close.
xdotool key --delay 40 Return KP_6 KP_6 Return z
sleep 2

switches() {
  local n=0 t
  for t in /proc/"$app"/task/*/status; do
    n=$((n + $(awk '/^voluntary_ctxt_switches/ {print $2}' "$t")))
  done
  echo $n
}
before=$(switches)
sleep "$idle_s"
after=$(switches)
threads=$(ls /proc/"$app"/task | wc -l)
hwm=$(awk '/^VmHWM/ {print $2}' /proc/"$app"/status)
kill -TERM $app
wait_for_exit $app
echo "peak resident memory (VmHWM): $((hwm / 1024)) MB ($hwm kB)"
echo "threads: $threads"
echo "voluntary context switches over ${idle_s} s idle, all threads: $((after - before))"
echo "lines on standard error before closing: $(grep -vc 'unsaved plan' err.txt)"
grep -v 'unsaved plan' err.txt
