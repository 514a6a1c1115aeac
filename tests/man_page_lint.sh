#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page as the build fills it in: mandoc's lint finds nothing in
# it, down to matters of style, and it names the directory the driver files
# are installed to. Skipped where mandoc is not installed (tools/setup.sh
# installs it).
#   man_page_lint.sh PAGE DATA_DIR
set -eu
page=$1
data_dir=$2
if ! command -v mandoc >/dev/null; then
  echo "SKIPPED: mandoc is not installed (tools/setup.sh installs it)"
  exit 77
fi
said=$(mandoc -Tlint -W style "$page" 2>&1) || true
if [ -n "$said" ]; then
  echo "$said"
  echo "FAIL: mandoc -Tlint finds faults in the manual page"
  exit 1
fi
if grep -q '@[A-Z_]*@' "$page"; then
  grep -n '@[A-Z_]*@' "$page"
  echo "FAIL: the manual page has places not filled in"
  exit 1
fi
grep -q "^\.I $data_dir/X24.BGI" "$page" || {
  echo "FAIL: the manual page does not name $data_dir as the driver files' directory"
  exit 1
}
echo "man_page_lint: the manual page is clean"
