#!/usr/bin/env bash
# Installs what is missing, builds twice (build/ as the program ships, build-asan/ with the
# address and undefined-behaviour sanitizers and assertions on), and runs every test in both
# (window tests under their own Xvfb). Fails when either suite fails.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
./scripts/build-sanitized.sh
status=0
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 300) || status=1
./scripts/test-sanitized.sh || status=1
exit $status
