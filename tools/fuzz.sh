#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Builds the libFuzzer targets with clang in build/fuzz and gives each one a
# bounded run on a copy of its committed seed corpus.
#
#   tools/fuzz.sh [seconds]   seconds per target, 60 unless given
#
# Installs clang and its libFuzzer runtime when they are missing. New inputs
# that libFuzzer finds stay in build/fuzz/corpus; a crashing input is written
# to build/fuzz/artifacts and the script fails. To keep a finding, copy it
# into fuzz/corpus/<target>/ so that the ordinary tests replay it.
set -euo pipefail

seconds=${1:-60}
case "$seconds" in
'' | *[!0-9]*)
    echo "usage: $0 [seconds]" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BEADSTAR_FUZZ_BUILD_DIR:-$root/build/fuzz}
targets=(fuzz_reading_file fuzz_referral_url)

packages=(
    clang libclang-rt-14-dev
    cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
)
bash "$root/tools/install-packages.sh" "${packages[@]}"

# Address and undefined-behaviour checks turn a silent memory fault into a
# crash that libFuzzer reports; the rest of the project is left out.
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBEADSTAR_FUZZ=ON -DBEADSTAR_SANITIZE=ON \
    -DBEADSTAR_BUILD_TESTS=OFF -DBEADSTAR_BUILD_TOOLS=OFF -DBEADSTAR_BUILD_BENCH=OFF
cmake --build "$build" --parallel "${BEADSTAR_FUZZ_JOBS:-2}" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen

status=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    artifacts=$build/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    cp "$root/fuzz/corpus/$target"/* "$corpus"/
    echo "== $target for $seconds s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" 2>&1 | tee "$build/$target.log"; then
        echo "$target FAILED; the input is in $artifacts" >&2
        status=1
    fi
done
exit $status
