#!/usr/bin/env bash
# Installs what is missing, then:
#  1. checks the formatting of the project's sources (clang-format);
#  2. builds every library, test suite and benchmark with gcc,
#     AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole test
#     suite (GUI tests under Xvfb); extra arguments go to ctest;
#  3. builds the same again with clang, every warning an error, with the
#     sanitizers and the fuzzing harnesses, and runs the fuzzers' script when
#     there is one. This build runs at the lowest priority beside the test
#     suite, which leaves most of the processors idle while it waits on its
#     windows and sockets.
# Each build keeps its own folder, so a second run rebuilds only what changed:
# MOX_TEST_BUILD_DIR (build/test by default) and the same name with -clang.
# Every stage prints its elapsed and processor times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=${MOX_TEST_BUILD_DIR:-build/test}
clang_build=$build-clang
jobs=$(nproc)

# stage <name> <command...>: runs the command and prints its times.
stage() {
  local name=$1
  shift
  local TIMEFORMAT="== $name: %R s elapsed, %U s user, %S s system"
  time "$@"
}

# The tracked C++ sources; generated readers live in the build folders.
check_format() {
  git ls-files -z -- '*.cpp' '*.h' '*.hh' | xargs -0 clang-format --dry-run --Werror
}

configure() {
  cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DMOX_SANITIZE=ON -DMOX_BUILD_TESTS=ON -DMOX_BUILD_BENCH=ON
  # Line tables only: enough for the sanitizers' reports, cheaper to build.
  # MOX_FUZZ is unused where the fuzzing harnesses are absent.
  CC=clang CXX=clang++ cmake -S . -B "$clang_build" -G Ninja --no-warn-unused-cli \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-gline-tables-only -O1" \
    -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
    -DMOX_SANITIZE=ON -DMOX_WERROR=ON -DMOX_FUZZ=ON \
    -DMOX_BUILD_TESTS=ON -DMOX_BUILD_BENCH=ON
}

run_tests() {
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
}

clang_checks() {
  stage "clang build, warnings as errors" nice -n 19 cmake --build "$clang_build" -j "$jobs"
  if [ -f scripts/fuzz.sh ]; then
    stage "fuzzers" nice -n 19 bash scripts/fuzz.sh "$clang_build"
  fi
}

stage "format check" check_format
stage "configure" configure >/dev/null
stage "gcc build" cmake --build "$build" -j "$jobs"

clang_log=$clang_build.log
clang_checks >"$clang_log" 2>&1 &
clang_pid=$!

tests_status=0
stage "test suite" run_tests "$@" || tests_status=$?
clang_status=0
wait "$clang_pid" || clang_status=$?

echo "== clang build and fuzzers (log in $clang_log):"
if [ "$clang_status" -ne 0 ]; then
  cat "$clang_log"
else
  grep '^== ' "$clang_log"
fi
if [ "$tests_status" -ne 0 ] || [ "$clang_status" -ne 0 ]; then
  echo "== FAILED: test suite status $tests_status, clang build and fuzzers status $clang_status"
  exit 1
fi
