#!/usr/bin/env bash
# Builds everything and runs the tests; no display is needed: ./test.sh [--sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  shift
fi

build "$preset"
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
ctest --preset "$preset" --parallel "$(nproc)" "$@"
