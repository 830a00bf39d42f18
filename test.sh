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
folder=build
if [[ $preset == sanitize ]]; then folder=build-sanitize; fi
# The reports of an earlier run must not stand in for this one's.
rm -rf "$folder/test-reports"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
# Every test that pins a mend in docs/mends.md exists and ran; with a selection of tests, those it ran.
if (($#)); then
  scripts/check-mends.sh "$folder" --partial
else
  scripts/check-mends.sh "$folder"
fi
