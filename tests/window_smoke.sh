#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types into the real SDL window under Xvfb with xdotool and checks the DOS
# codes that arrive (Alt+Enter switches the window and gives none), read
# through timed waits that run out while no key comes.
# Usage: window_smoke.sh KEYECHO
set -u
keyecho=$1
source "$(dirname "$0")/xvfb_lib.sh"
start_xvfb

"$keyecho" >"$work/out.txt" 2>"$work/err.txt" &
app=$!
focus_window >/dev/null || { echo "no window"; cat "$work/err.txt"; exit 1; }
xdotool key --delay 40 a shift+a Return alt+Return alt+u shift+alt+u ctrl+Home F5 ctrl+F10 KP_6 KP_Add \
  Up Delete ctrl+BackSpace alt+9 at Escape
wait_for_exit $app

expected='97
65
13
0 22
0 22
0 119
0 63
0 103
54
43
0 72
0 83
127
0 128
64
27
timed out'
if [ "$(cat "$work/out.txt")" != "$expected" ]; then
  echo "codes differ; got:"; cat "$work/out.txt"; cat "$work/err.txt"; exit 1
fi
echo "window smoke: all codes arrived"
