#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types into the real window on French (AZERTY) and German (QWERTZ)
# keyboards and checks the codes that arrive: characters are those printed on
# the keys, Alt and Ctrl follow the printed letter, the keypad stays digits.
# Keys are pressed by X keycode, that is by their place on the keyboard.
# Usage: window_layouts.sh KEYECHO
set -u
keyecho=$1
dir=$(dirname "$0")

# type_on LAYOUT XDOTOOL-KEYS... : prints what keyecho read, one code a line.
type_on() {
  local layout=$1
  shift
  (
    source "$dir/xvfb_lib.sh"
    start_xvfb 1280x1024 "$layout"
    "$keyecho" >"$work/out.txt" 2>"$work/err.txt" &
    app=$!
    focus_window >/dev/null || { echo "no window"; cat "$work/err.txt"; exit 1; }
    xdotool key --delay 40 "$@" Escape
    wait_for_exit $app
    grep -v 'timed out' "$work/out.txt"
  )
}

fail=0
# check NAME EXPECTED GOT
check() {
  if [ "$2" != "$3" ]; then
    echo "$1: codes differ; expected:"; echo "$2"; echo "got:"; echo "$3"; fail=1
  fi
}

# AZERTY, by keycode: 24 right of Tab, 38 the next row's first letter, 10 and
# 11 the digit row's first two keys, 58 the bottom row's seventh letter key,
# 47 right of L, 34 the dead circumflex, 26 E, 85 keypad 6.
got=$(type_on fr 24 38 shift+10 10 11 alt+24 ctrl+24 58 47 alt+47 alt+58 ISO_Level3_Shift+26 34 26 85 \
  ISO_Level3_Shift+19 13 12 94)
check "AZERTY" "97
113
49
38
130
0 30
1
44
109
0 50
136
54
64
39
34
60
27" "$got"
# a, q, 1 with Shift, &, é (130), Alt+A, Ctrl+A, comma, m, Alt+M, nothing
# for Alt+comma or AltGr+E (the euro sign has no code), ê (136), keypad 6,
# and what a typed move is typed with: @ with AltGr on the zero key (19), the
# foot and inch marks on the 4 and 3 keys (13, 12), < left of W (94).

# QWERTZ: 29 and 52 are the places of US Y and Z, 24 is Q, 20 right of the
# zero, 47 right of L.
got=$(type_on de 29 52 alt+29 ctrl+52 ISO_Level3_Shift+24 20 47 shift+47 alt+47 shift+51 shift+11 94)
check "QWERTZ" "122
121
0 44
25
64
225
148
153
39
34
60
27" "$got"
# z, y, Alt+Z, Ctrl+Y, @ with AltGr (a typed move), ß (225), ö (148), Ö
# (153), nothing for Alt+ö; the foot mark right of Ä (51), the inch mark on
# the 2 key with Shift, and < on the key left of Y (94).

[ $fail -eq 0 ] && echo "window layouts: AZERTY and QWERTZ keys arrive as printed"
exit $fail
