#!/usr/bin/env bash
# Builds the program (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVENA_BUILD_TESTS=OFF
cmake --build build/release --target krovena   # the program and the files beside it, no benchmarks or tools
exec build/release/bin/krovena "$@"
