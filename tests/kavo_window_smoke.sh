#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives Kavo in its real window under Xvfb: draw a line with the keypad,
# then close the window as a window manager would. The unsaved plan must be
# in a recovery file. Usage: kavo_window_smoke.sh KAVO WMCLOSE
set -u
kavo=$1
wmclose=$2
source "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

cd "$work"
"$kavo" >out.txt 2>err.txt &
app=$!
wid=$(focus_window) || { echo "no window"; cat err.txt; exit 1; }
# From the centre (319, 239): a line two keypad steps right (12 pixels each).
to_new_plan
xdotool key --delay 40 Return KP_6 KP_6 Return
sleep 0.3
"$wmclose" "$wid"
wait_for_exit $app || { echo "kavo did not end on the close request"; exit 1; }
wait $app
rc=$?
[ $rc -eq 0 ] || { echo "exit code $rc"; cat err.txt; exit 1; }
grep -q 'RECOV000.PLN' err.txt || { echo "no recovery message:"; cat err.txt; exit 1; }
[ "$(stat -c %s RECOV000.PLN)" -eq $((3 * 83)) ] || { echo "recovery file has the wrong size"; exit 1; }
# The line: kind 0 from (319, 239) to (343, 239), little-endian.
line=$(od -An -tx1 -j83 -N9 RECOV000.PLN | tr -d ' \n')
[ "$line" = "003f01ef005701ef00" ] || { echo "unexpected element: $line"; exit 1; }

# SIGTERM takes the same path; the first recovery file is left alone. This
# time the line's end is a typed move, "@2'": the same two feet to the right.
"$kavo" >out2.txt 2>err2.txt &
app=$!
focus_window >/dev/null || { echo "no window"; cat err2.txt; exit 1; }
to_new_plan
xdotool key --delay 40 Return at 2 apostrophe Return Return
sleep 0.3
kill -TERM $app
wait_for_exit $app
wait $app || { echo "exit code $? after SIGTERM"; cat err2.txt; exit 1; }
grep -q 'RECOV001.PLN' err2.txt || { echo "no recovery after SIGTERM:"; cat err2.txt; exit 1; }
[ "$(stat -c %s RECOV000.PLN)" -eq $((3 * 83)) ] || { echo "the first recovery file changed"; exit 1; }
line=$(od -An -tx1 -j83 -N9 RECOV001.PLN | tr -d ' \n')
[ "$line" = "003f01ef005701ef00" ] || { echo "unexpected element after the typed move: $line"; exit 1; }
echo "kavo window smoke: lines drawn with the keypad and a typed move, plan recovered on close and on SIGTERM"
