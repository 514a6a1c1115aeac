#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kavo and its display: with none it says so and exits 1; when the X server
# goes away under a modified plan, the plan is in a recovery file and the
# exit code is 1; a machine's sound, or its lack, leaves standard error quiet.
# Usage: kavo_window_display.sh KAVO
set -u
kavo=$1
source "$(dirname "$0")/xvfb_lib.sh"
cd "$work"
fail=0

# no_display NAME PATTERN ENV...: runs Kavo under ENV; it must end at once
# with exit code 1 and a message matching PATTERN.
no_display() {
  local name=$1 pattern=$2 rc
  shift 2
  timeout 20 env -u SDL_VIDEODRIVER "$@" "$kavo" >/dev/null 2>nd.txt
  rc=$?
  if [ $rc -ne 1 ] || ! grep -q "$pattern" nd.txt; then
    echo "$name: exit code $rc, message:"; cat nd.txt; fail=1
  fi
}
no_display "DISPLAY unset" 'DISPLAY is not set' -u DISPLAY -u WAYLAND_DISPLAY
no_display "no X server" 'cannot connect to the display :97' -u WAYLAND_DISPLAY DISPLAY=:97

start_xvfb
unset SDL_AUDIODRIVER  # the machine's own sound, or none
"$kavo" >out.txt 2>err.txt &
app=$!
focus_window >/dev/null || { echo "no window"; cat err.txt; exit 1; }
to_new_plan
# A line, then z, which no command takes: a beep.
xdotool key --delay 40 Return KP_6 Return z
sleep 0.5
kill $xvfb
wait_for_exit $app || { echo "kavo did not end when the display went away"; exit 1; }
wait $app
rc=$?
[ $rc -eq 1 ] || { echo "exit code $rc after the display went away"; fail=1; }
grep -q 'display was lost' err.txt || { echo "no word of the lost display"; fail=1; }
grep -q 'RECOV000.PLN' err.txt && [ "$(stat -c %s RECOV000.PLN)" -eq $((3 * 83)) ] ||
  { echo "no recovery file"; fail=1; }
# Besides those two lines, at most one about the sound.
if [ "$(grep -v -e 'display was lost' -e 'RECOV000' -e 'tones are silent' err.txt | grep -c .)" -ne 0 ] ||
  [ "$(grep -c 'tones are silent' err.txt)" -gt 1 ]; then
  echo "noise on standard error:"; cat err.txt; fail=1
fi

[ $fail -eq 0 ] && echo "kavo window display: no display refused, lost display recovered"
exit $fail
