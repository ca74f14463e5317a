#!/usr/bin/env bash
# Builds the NRBF fuzz target with clang into build/fuzz and runs it for SECONDS (default 20)
# from a freshly generated seed corpus. Inputs it finds interesting accumulate in
# build/fuzz/nrbf-corpus across runs; a crashing input lands in build/fuzz/nrbf-crashes and
# makes the script fail.
#   tools/fuzz/run-fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-20}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/fuzz"

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKERRY_FUZZ=ON -DSKERRY_TESTS=OFF -DSKERRY_BENCH=OFF > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_nrbf nrbf_seed_corpus

seeds="$build/nrbf-seeds"
corpus="$build/nrbf-corpus"
crashes="$build/nrbf-crashes"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$crashes"
"$build/tools/fuzz/nrbf_seed_corpus" "$seeds"

"$build/tools/fuzz/fuzz_nrbf" -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$seeds"
