#!/usr/bin/env bash
# Builds the fuzz targets with clang into build/fuzz and runs them for SECONDS in all (default 20),
# each from a freshly generated seed corpus: the NRBF reader for the first half, then the whole
# save loader (Base64 -> NRBF -> save record) for most of the rest, and last the sponsorship
# configuration and picture headers a server sends (a fifth of the time, at least a second). Inputs a target finds interesting
# accumulate in build/fuzz/<name>-corpus across runs; a crashing input lands in
# build/fuzz/<name>-crashes and makes the script fail.
#   tools/fuzz/run-fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-20}"
nrbf_seconds=$(( (seconds + 1) / 2 ))
sponsorship_seconds=$(( seconds / 5 > 0 ? seconds / 5 : 1 ))
record_seconds=$(( seconds - nrbf_seconds - sponsorship_seconds > 0 ? seconds - nrbf_seconds - sponsorship_seconds : 1 ))
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/fuzz"

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKERRY_FUZZ=ON -DSKERRY_TESTS=OFF -DSKERRY_BENCH=OFF > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_nrbf nrbf_seed_corpus fuzz_save_record save_record_seed_corpus \
  fuzz_sponsorship sponsorship_seed_corpus

# fuzz NAME TARGET SEED_PROGRAM SECONDS
fuzz() {
  local seeds="$build/$1-seeds" corpus="$build/$1-corpus" crashes="$build/$1-crashes"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$crashes"
  "$build/tools/fuzz/$3" "$seeds"
  "$build/tools/fuzz/$2" -max_total_time="$4" -max_len=16384 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$seeds"
}

fuzz nrbf fuzz_nrbf nrbf_seed_corpus "$nrbf_seconds"
fuzz save-record fuzz_save_record save_record_seed_corpus "$record_seconds"
fuzz sponsorship fuzz_sponsorship sponsorship_seed_corpus "$sponsorship_seconds"
