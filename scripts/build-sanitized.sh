#!/usr/bin/env bash
# Configures and builds the sanitizer build into build-asan/: AddressSanitizer and
# UndefinedBehaviorSanitizer with every report fatal, and assertions on (no NDEBUG).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
mkdir -p build-asan
c++ $sanitize -O1 -fPIC -c tests/sanitizers/keep_libraries_mapped.cpp -o build-asan/keep_libraries_mapped.o
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize $PWD/build-asan/keep_libraries_mapped.o -Wl,--export-dynamic-symbol=dlclose" \
  >/dev/null
cmake --build build-asan -j "${JOBS:-$(nproc)}"
