#!/usr/bin/env bash
# Installs the Debian packages Skerry builds, runs and tests with — only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config                      # build
  python3                                               # the header layering check
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev         # window, text, PNG screenshots
  fonts-dejavu-core                                     # the font the game draws with (Latin and Arabic)
  libopenal-dev                                         # sound (OpenAL Soft)
  libsqlite3-dev                                        # the save store
  zlib1g-dev                                            # the save's checksum (CRC-32)
  libcurl4-openssl-dev                                  # downloads
  libavformat-dev libavcodec-dev libavutil-dev          # movies: reading and writing them
  libswscale-dev libswresample-dev                      # movies: picture and sound conversion
  libnotify-dev                                         # desktop notifications
  libcpp-httplib-dev                                    # the download tests' local HTTP server
  nlohmann-json3-dev libfmt-dev libtweeny-dev           # data files, formatting, easing curves
  libgtest-dev libgmock-dev libbenchmark-dev            # tests and benchmarks
  clang libclang-rt-14-dev                              # the clang preset, the fuzz targets (libFuzzer)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
