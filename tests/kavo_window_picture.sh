#!/bin/bash
# The picture in the real window is always whole and centred, at the largest
# scale that fits: on the first window (the largest whole multiple of
# 640 x 480 the screen has room for, titled Kavo, with an icon), full screen
# by Alt+Enter without a window manager and back, and in a window shrunk
# below 640 x 480. Usage: kavo_window_picture.sh KAVO XSHOT
set -u
kavo=$1
xshot=$2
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
