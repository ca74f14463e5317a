#!/usr/bin/env bash
# Installs what is missing, builds everything (preset "dev" unless one is given) and runs the
# whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
