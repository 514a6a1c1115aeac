#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kavo and runs the whole test suite, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
# No test prints on this machine's printers: a job goes to a test's own CUPS
# server or nowhere (the same server name as tests/print_fixture.h).
export CUPS_SERVER=/dev/null/kavo-tests-print-nowhere
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKAVO_SANITIZE=ON -DKAVO_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
# The fuzz targets, for a bounded time (tools/fuzz.sh SECONDS runs longer).
tools/fuzz.sh 30
