#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Kavo needs to build, run and test, if missing.
set -e
packages=(build-essential cmake pkg-config libsdl2-dev libfreetype-dev libpng-dev libx11-dev
  libgtest-dev libbenchmark-dev fonts-pc hershey-fonts-data xvfb xauth x11-utils xdotool xkb-data clang
  libclang-rt-14-dev libcairo2-dev libcups2-dev cups poppler-utils dpkg-dev desktop-file-utils file
  lintian mandoc libglib2.0-bin librsvg2-bin shared-mime-info libdxflib-dev python3-ezdxf)
# The SVG export's tests parse its file and render it.
packages+=(libxml2-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=; [ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
log=$(mktemp)
if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  exit 1
fi
rm -f "$log"
