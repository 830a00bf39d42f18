#!/usr/bin/env bash
# Builds QH5 and starts it: ./run.sh [PROJECT.qh5]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/prepare.sh"
(cd "$root" && build release --target qh5)
exec "$root/build/bin/qh5" "$@"
