#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a while, starting from
# the seed corpora in fuzz/corpus (copied, so the repository is not changed).
# The plan targets mutate plans record by record (fuzz/plan_mutator.h):
# plan_alter, load and alter only, is the quick one; plan draws, prints and
# alters; dxf draws a DXF drawing of the plan.
#   tools/fuzz.sh            30 seconds a target (what the test suite runs)
#   tools/fuzz.sh 3600       an hour a target
# A crash leaves its input in build-fuzz/findings/; make it a fixture test.
set -e
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVO_FUZZ=ON \
  -DBUILD_TESTING=OFF -DKAVO_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target kavo_plan_fuzz kavo_plan_alter_fuzz kavo_dxf_fuzz kavo_config_fuzz
mkdir -p build-fuzz/findings
for target in plan_alter plan dxf config; do
  corpus=$root/build-fuzz/corpus/$target
  case $target in plan* | dxf) seeds=fuzz/corpus/plan ;; *) seeds=fuzz/corpus/$target ;; esac
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/
  case $target in config) max_len=256 ;; *) max_len=8400 ;; esac
  echo "fuzzing $target for $seconds s"
  ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$root/build-fuzz/fuzz/kavo_${target}_fuzz" -max_total_time="$seconds" -max_len=$max_len -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/findings/" "$corpus" 2>&1 | grep -E '^stat::number_of_executed_units|^stat::average_exec|ERROR|runtime error|SUMMARY' || true
  ls build-fuzz/findings/crash-* build-fuzz/findings/leak-* build-fuzz/findings/timeout-* 2>/dev/null && exit 1
done
echo "fuzzing: no findings"
