# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: a private X server and a few helpers.
work=$(mktemp -d)
app=
xvfb=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# Starts Xvfb on a display number it picks itself: start_xvfb [WxH [LAYOUT]].
# A LAYOUT (fr, de) becomes the keyboard's from the start: the X server reads
# it from a copy of the keyboard data whose "us" is that layout. (setxkbmap
# does the same in a session, but some X servers, Debian 12's Xvfb among them,
# ignore keymap changes made while they run.)
start_xvfb() {
  local size=${1:-1280x1024} layout=${2:-} xkb=()
  if [ -n "$layout" ]; then
    mkdir -p "$work/xkb/symbols"
    ln -s /usr/share/X11/xkb/{compat,geometry,keycodes,rules,types} "$work/xkb/"
    ln -s /usr/share/X11/xkb/symbols/* "$work/xkb/symbols/"
    rm "$work/xkb/symbols/us"
    echo "default xkb_symbols \"basic\" { include \"$layout\" };" >"$work/xkb/symbols/us"
    xkb=(-xkbdir "$work/xkb")
  fi
  Xvfb -displayfd 3 "${xkb[@]}" -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy
}

# Waits for the window titled Kavo, focuses it and prints its id.
focus_window() {
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kavo$' | head -1)
  [ -n "$wid" ] || return 1
  xdotool windowfocus --sync "$wid"
  sleep 0.3
  echo "$wid"
}

# From the title screen to a new plan: Esc, the opening menu's first item,
# and the default drawing size.
to_new_plan() {
  xdotool key --delay 40 Escape 1 Return
  sleep 0.3
}

# Waits up to fifteen seconds for process $1 to end (sanitizer builds start and end slowly).
wait_for_exit() {
  for _ in $(seq 150); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
