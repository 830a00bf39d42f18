#!/usr/bin/env bash
# Builds everything and runs the tests; no display is needed.
#   ./test.sh [--sanitize | --thread | --full] [ctest options]
#   --sanitize  address and undefined-behaviour sanitizers
#   --thread    the thread sanitizer, over the layers below the windows
#   --full      also the sweep that confirms every change of every window on its own (some minutes more)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

preset=release
only=(-LE full)
case ${1:-} in
--sanitize) preset=sanitize && shift ;;
--thread) preset=thread only=() && shift ;;
--full) only=() && shift ;;
esac

if [[ $preset == thread ]]; then
  # Qt is not built with the thread sanitizer, so the tests of the windows and of printing, whose only threads
  # are those Qt paints with, would report Qt's own work: the preset runs the other layers' tests.
  install_packages
  cmake --preset thread >/dev/null
  mapfile -t below < <(ctest --preset thread -N | sed -n 's/^ *Test *#[0-9]*: //p')
  cmake --build --preset thread --target "${below[@]}"
else
  build "$preset"
fi
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
folder=build
if [[ $preset != release ]]; then folder=build-$preset; fi
# The reports of an earlier run must not stand in for this one's.
rm -rf "$folder/test-reports"
ctest --preset "$preset" --parallel "$(nproc)" "${only[@]}" "$@"
# Every test that pins a mend in docs/mends.md exists and ran; with a selection of tests, those it ran. The
# thread sanitizer builds only some of the test programs, so it leaves that to the other runs.
if [[ $preset == thread ]]; then
  exit 0
elif (($#)); then
  scripts/check-mends.sh "$folder" --partial
else
  scripts/check-mends.sh "$folder"
fi
