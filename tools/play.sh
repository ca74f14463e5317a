#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it in a window.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target skerry
exec ./build/release/src/skerry "$@"
