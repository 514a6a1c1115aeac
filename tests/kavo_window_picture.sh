#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture in the real window is always whole and centred, at the largest
# scale that fits: on the first window (the largest whole multiple of
# 640 x 480 the screen has room for, titled Kavo, with an icon), full screen
# by Alt+Enter without a window manager and back, and in a window shrunk
# below 640 x 480. The help screen and the tutorial's drawing size show in
# the window as their golden images lay them out.
# Usage: kavo_window_picture.sh KAVO XSHOT PICTURE-CHECK GOLDEN-DIR
set -u
kavo=$1
xshot=$2
picture_check=$3
golden=$4
source "$(dirname "$0")/xvfb_lib.sh"
start_xvfb 1920x1200

cd "$work"
"$kavo" >out.txt 2>err.txt &
app=$!
wid=$(focus_window) || { echo "no window"; cat err.txt; exit 1; }
to_new_plan
fail=0

# expect_picture NAME "WINDOW-W WINDOW-H X Y W H": the window's size and where
# its picture is; the status bar's blue must reach the picture's last rows.
expect_picture() {
  local shot
  sleep 0.5
  shot=$("$xshot" "$wid" "$1.png") || { echo "$1: no screenshot"; fail=1; return; }
  read -r ww wh x y w h blue <<<"$shot"
  if [ "$ww $wh $x $y $w $h" != "$2" ]; then
    echo "$1: window and picture are '$ww $wh $x $y $w $h', expected '$2'"; fail=1
  elif [ $((blue * 480 / h)) -lt 470 ]; then
    echo "$1: the status bar is cut off (its lowest blue row is $blue of $h)"; fail=1
  fi
}

# 1920 x 1200 has room for twice 640 x 480 with a frame around it.
expect_picture first "1280 960 0 0 1280 960"
xprop -id "$wid" WM_NAME | grep -q '"Kavo"' || { echo "the title is not Kavo"; fail=1; }
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || { echo "no 32 x 32 icon"; fail=1; }

# expect_screen NAME GOLDEN [ENV...]: the window's picture is the golden image
# GOLDEN.png, pixel for pixel (KAVO_UPDATE_GOLDEN=1 writes it instead).
expect_screen() {
  local name=$1 image=$2 said
  shift 2
  sleep 0.5
  said=$(env "$@" "$picture_check" "$wid" "$golden/$image.png") || { echo "$name: $said"; fail=1; }
}
# The help screen, against a golden image made from this window; then the
# tutorial's page 7 and Alt+N, the drawing size in the tutorial's box,
# against the golden image of the headless program, which this run never
# writes.
xdotool key F1
expect_screen "help screen" window_help_screen
xdotool key --delay 40 x ctrl+Home a 3 Next Next Next Next Next Next alt+n
expect_screen "tutorial drawing size" tutorial_drawing_size -u KAVO_UPDATE_GOLDEN
xdotool key Return

xdotool key alt+Return
expect_picture full-screen "1920 1200 320 120 1280 960"
xdotool key alt+Return
expect_picture windowed "1280 960 0 0 1280 960"

xdotool windowmove "$wid" 0 0 windowsize "$wid" 500 300
expect_picture small "500 300 50 0 400 300"
xdotool windowsize "$wid" 1000 700
expect_picture between "1000 700 180 110 640 480"

kill -TERM $app
wait_for_exit $app
[ $fail -eq 0 ] && echo "kavo window picture: whole and centred at every size"
exit $fail
