#!/bin/bash
# Types into the real SDL window under Xvfb with xdotool and checks the DOS
# codes that arrive. Usage: window_smoke.sh KEYECHO
set -u
keyecho=$1
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$keyecho" >"$work/out.txt" 2>"$work/err.txt" &
app=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kavo$' | head -1)
[ -n "$wid" ] || { echo "no window"; cat "$work/err.txt"; exit 1; }
xdotool windowfocus --sync "$wid"
sleep 0.3
xdotool key --delay 40 a shift+a Return alt+u shift+alt+u ctrl+Home F5 ctrl+F10 KP_6 KP_Add \
  Up Delete ctrl+BackSpace alt+9 Escape
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done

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
27'
if [ "$(cat "$work/out.txt")" != "$expected" ]; then
  echo "codes differ; got:"; cat "$work/out.txt"; cat "$work/err.txt"; exit 1
fi
echo "window smoke: all codes arrived"
