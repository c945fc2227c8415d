#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Builds Beadstar in Release and runs the benchmarks: start-up against the
# content floor and a bare window, in English and Hindi, a reading, and peak
# memory, with instruction counts when valgrind is installed. Arguments go to
# beadstar-bench (--rounds N, --readings N, --no-instructions, --profiles
# DIR). The offscreen platform is measured when BEADSTAR_BENCH_OFFSCREEN is
# not 0; the X11 one too when Xvfb is installed and BEADSTAR_BENCH_XCB is
# not 0.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BEADSTAR_BENCH_BUILD_DIR:-$root/build/bench}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBEADSTAR_BUILD_BENCH=ON -DBEADSTAR_BUILD_TESTS=OFF -DBEADSTAR_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target beadstar-bench

bench=$build/bench/beadstar-bench
if [ "${BEADSTAR_BENCH_OFFSCREEN:-1}" != 0 ]; then
    "$bench" --platform offscreen "$@"
fi
if [ "${BEADSTAR_BENCH_XCB:-1}" != 0 ] && command -v xvfb-run >/dev/null; then
    echo
    xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" --platform xcb "$@"
fi
