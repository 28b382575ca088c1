#!/usr/bin/env bash
# Runs each reader's libFuzzer harness for a bounded time over its committed
# seed corpus and fails on a crash, a leak, a sanitizer report or a hang.
#
#   bash scripts/fuzz.sh <clang-build-dir> [seconds per harness, default 30]
#
# The build folder is a clang build configured with -DMOX_FUZZ=ON (and
# -DMOX_SANITIZE=ON for the sanitizer reports). New inputs that the fuzzer
# finds go to a scratch folder, never into fuzz/corpus/; the scratch folder
# is removed after a clean run and kept, with the failing input, otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 <clang-build-dir> [seconds per harness]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=${2:-30}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: the time must be a whole number of seconds, not '$seconds'" >&2
  exit 2
fi

# harness binary : corpus name under fuzz/corpus/ [: dictionary name under
# fuzz/, when it is not the corpus's]
harnesses=(gt_reader_fuzzer:gt gt_writer_fuzzer:gt_writer:gt blif_reader_fuzzer:blif
  blif_writer_fuzzer:blif_writer:blif expression_fuzzer:expression)

for entry in "${harnesses[@]}"; do
  binary=$build/fuzz/${entry%%:*}
  if [[ ! -x $binary ]]; then
    echo "fuzz.sh: $binary is missing: configure $build with clang and -DMOX_FUZZ=ON" >&2
    exit 2
  fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mox-fuzz-run.XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}

failed=()
for entry in "${harnesses[@]}"; do
  name=${entry%%:*}
  rest=${entry#*:}
  kind=${rest%%:*}
  dict=${rest#*:}
  work=$scratch/$kind
  mkdir -p "$work/found" "$work/tmp"
  echo "== $name: $seconds s over fuzz/corpus/$kind"
  # The readers' own messages are closed out (-close_fd_mask=3); libFuzzer's
  # and the sanitizers' reports stay on the error stream. An input that runs
  # for more than 20 s is a hang. The outer bound only guards the run itself.
  status=0
  TMPDIR=$work/tmp timeout --kill-after=10 $((seconds + 120)) \
    "$build/fuzz/$name" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -close_fd_mask=3 -print_final_stats=1 \
    -dict="$root/fuzz/$dict.dict" -artifact_prefix="$work/" \
    "$work/found" "$root/fuzz/corpus/$kind" >"$work/log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
  if [[ $status -ne 0 ]] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$work/log"; then
    echo "== $name FAILED (status $status); its report:" >&2
    # From the first report to its summary, then where the input was kept.
    awk '/ERROR: |runtime error:/ { shown = 1 } shown { print } /^SUMMARY: / { shown = 0 }' \
      "$work/log" | head -n 80 >&2
    grep -E 'Test unit written|^Base64:' "$work/log" >&2 || true
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz.sh: failed: ${failed[*]}; inputs and logs kept in $scratch" >&2
  exit 1
fi
rm -rf "$scratch"
echo "fuzz.sh: every harness ran $seconds s without a finding"
