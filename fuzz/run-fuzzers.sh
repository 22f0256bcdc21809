#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer built in BUILD_DIR for SECONDS each, side by side, from
# the committed seed corpus. New inputs go to BUILD_DIR/fuzz/corpus, never
# into the repository; a crash or an oracle mismatch leaves its input in
# BUILD_DIR/fuzz/findings and fails the run.
# Usage: fuzz/run-fuzzers.sh BUILD_DIR SECONDS
. "$(dirname "$0")/../scripts/lib.sh"
build=$1
seconds=$2
seeds="$(cd "$(dirname "$0")" && pwd)/corpus"
out="$build/fuzz"
mkdir -p "$out/findings"

pids=()
names=()
for name in read_number format_result solve_cylinder read_given read_relation plain_typed_text; do
  [ -x "$out/${name}_fuzzer" ] || die 1 "$out/${name}_fuzzer is not built"
  mkdir -p "$out/corpus/$name"
  "$out/${name}_fuzzer" "$out/corpus/$name" "$seeds/$name" \
    -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name-" >"$out/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log")
  printf '%-16s %-6s %s executions in %s s\n' "$name" "$status" "${runs:-?}" "$seconds"
  if [ "$status" = FAILED ]; then tail -n 30 "$out/$name.log"; fi
done
exit $failed
