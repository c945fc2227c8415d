#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Sets up a Debian 12 machine for Beadstar, builds it and runs it or its tests.
#
#   tools/dev.sh run    install what is missing, build in Release, start the program
#   tools/dev.sh test   install what is missing, build in Release, run every test
#
# Safe to run again: packages already present are not touched, and the build
# directory is reused. Extra CMake options can be passed in BEADSTAR_CMAKE_ARGS,
# another build directory in BEADSTAR_BUILD_DIR.
set -euo pipefail

mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BEADSTAR_BUILD_DIR:-$root/build/release}

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev
    fonts-dejavu-core fonts-lohit-deva
    fonts-lohit-beng-bengali fonts-lohit-gujr fonts-lohit-orya fonts-lohit-mlym fonts-meera-inimai fonts-noto-ui-core
)
if [ "$mode" = test ]; then
    packages+=(poppler-utils desktop-file-utils appstream clang-format
        lintian reuse groff-base dpkg-dev shared-mime-info xdg-utils libfile-mimeinfo-perl
        xvfb xauth valgrind)
fi

bash "$root/tools/install-packages.sh" "${packages[@]}"

# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${BEADSTAR_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" = run ]; then
    exec "$build/beadstar"
fi
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
