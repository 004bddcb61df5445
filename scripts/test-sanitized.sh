#!/usr/bin/env bash
# Runs the whole suite on the sanitizer build (scripts/build-sanitized.sh builds it): any
# address, undefined-behaviour or leak report fails the test that caused it.
# Extra arguments go to ctest (for instance -R ExitTest). The six-minute long run is left out:
# its memory check does not hold under the sanitizers' allocator, and the normal suite runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp:print_suppressions=${PRINT_SUPPRESSIONS:-0}"
cd build-asan
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300 -LE long "$@"
