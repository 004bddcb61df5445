#!/usr/bin/env bash
# Builds the program and the benchmark, then runs the benchmark under a private Xvfb with
# Mesa's software renderer (llvmpipe). Arguments go to the benchmark: --frames N --seconds S --rounds R.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target orvanta_bench
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
exec tests/support/with_xvfb.sh build/bin/orvanta_bench "$@"
