#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Beadstar contributors

# Builds Beadstar for 64-bit Windows on a Debian 12 machine and tests it under
# Wine.
#
#   tools/windows.sh qt        install what is missing, build Qt for Windows once
#   tools/windows.sh build     the above, then cross-build Beadstar and its tests
#   tools/windows.sh test      the above, then run every test under Wine
#   tools/windows.sh package   build, then make the installer and the portable zip
#   tools/windows.sh screenshots   build, then photograph the main and result
#                                  windows under Wine in English and Hindi
#                                  into docs/screenshots
#
# Qt's own sources are Debian's (apt-get source qt6-base). Qt is built once into
# a cache outside the clone, BEADSTAR_CACHE_DIR (by default
# ${XDG_CACHE_HOME:-~/.cache}/beadstar), named after the Qt version, the
# compiler and the options used; later runs and CI on the same machine reuse it.
# The Beadstar build goes into BEADSTAR_BUILD_DIR (by default build/windows);
# extra CMake options can be passed in BEADSTAR_CMAKE_ARGS.
set -euo pipefail

mode=${1:-}
case "$mode" in
qt | build | test | package | screenshots) ;;
*)
    echo "usage: $0 qt|build|test|package|screenshots" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${BEADSTAR_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/beadstar}
build=${BEADSTAR_BUILD_DIR:-$root/build/windows}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=${BEADSTAR_JOBS:-2}

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    cmake ninja-build dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    wine wine64 xvfb xauth nsis zip icoutils
    fonts-dejavu-core fonts-lohit-deva fonts-lohit-beng-bengali fonts-lohit-gujr fonts-lohit-orya
    fonts-lohit-mlym fonts-meera-inimai fonts-noto-ui-core
)
bash "$root/tools/install-packages.sh" "${packages[@]}"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_get=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900)

# ---------------------------------------------------------------------------
# Qt for Windows: Debian's qt6-base source, built with mingw-w64 against the
# host's Qt tools (moc, rcc, uic come from /usr).
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpversion)
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_sql=OFF
    # Debian's source leaves out wintab.h.
    -DFEATURE_tabletevent=OFF
    # Qt 6.4's Windows platform plugin does not compile without OpenGL; on
    # Windows it is loaded at run time (dynamic OpenGL).
    -DFEATURE_opengl=ON
    # Everything else from Qt's own sources, nothing from the Linux host.
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_libb2=OFF
)
qt_key=$(printf '%s\n' "$qt_version" "$gcc_version" "${qt_options[@]}" | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-${qt_version%%+*}-mingw-w64-$qt_key
qt_stamp=$qt_prefix/beadstar-qt-build.txt

build_qt() {
    local work=$cache/qt-build-$qt_key
    echo "== Building Qt $qt_version for Windows into $qt_prefix"
    # The sources of the suite the host's Qt comes from.
    local sources=/etc/apt/sources.list.d/beadstar-deb-src.sources
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
        local codename
        codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
        printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
            "Suites: $codename" 'Components: main' \
            'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
            "${sudo_cmd[@]}" tee "$sources" >/dev/null
        "${apt_get[@]}" update -qq
    fi
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/source"
    (cd "$work/source" && apt-get source -qq "qt6-base=$qt_version")
    local src
    src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}"
    cmake --build "$work/build" --parallel "$jobs"
    cmake --install "$work/build"
    printf 'Qt %s, mingw-w64 g++ %s\n' "$qt_version" "$gcc_version" >"$qt_stamp"
    printf '%s\n' "${qt_options[@]}" >>"$qt_stamp"
    rm -rf "$work"
}

mkdir -p "$cache"
# One build of Qt at a time: a second run (another clone, CI) waits for the
# first and then uses what it built, instead of starting over in its folders.
exec 9>"$cache/qt-build.lock"
flock 9
if [ ! -f "$qt_stamp" ]; then
    started=$(date +%s)
    build_qt
    echo "Qt for Windows built in $(($(date +%s) - started)) s"
fi
flock -u 9
[ "$mode" = qt ] && exit 0

# ---------------------------------------------------------------------------
# Beadstar for Windows: the same project, through Qt's toolchain file, which
# loads ours.
echo "== Cross-building Beadstar into $build"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBEADSTAR_WARNINGS_AS_ERRORS=ON \
    -DBEADSTAR_BUILD_TOOLS=OFF \
    -DBEADSTAR_BUILD_BENCH=OFF \
    ${BEADSTAR_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$jobs"

case "$mode" in
test)
    # Wine needs no display here: the tests use Qt's offscreen platform.
    cd "$build"
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure --parallel "$jobs"
    ;;
package)
    cmake --build "$build" --target windows_installer
    ls -l "$build"/Beadstar-*-setup.exe "$build"/Beadstar-*-portable.zip
    ;;
screenshots)
    # The program as shipped (the staged folder of the installer), on Wine's
    # own desktop of 1024x768 in a virtual X display, so that the pictures
    # show Windows' window frames.
    program=$build/windows-stage/Beadstar
    shots=$root/docs/screenshots
    export WINEPREFIX=$build/screenshot-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset WINEPATH QT_PLUGIN_PATH QT_QPA_FONTDIR QT_QPA_PLATFORM
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
    xvfb=$!
    trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
    export DISPLAY=$display
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    reading=$(winepath -w "$root/tests/readingfile/fixtures/leo.bsr")
    for language in en hi; do
        for window in main result; do
            arguments=(--language "$language")
            [ "$window" = result ] && arguments+=("$reading")
            wine explorer /desktop=beadstar,1024x768 "$program/beadstar.exe" "${arguments[@]}" >/dev/null 2>&1 &
            sleep "${BEADSTAR_SCREENSHOT_WAIT:-20}"
            import -display "$display" -window root "$shots/windows-$language-$window.png"
            wineserver -k || true
            wait "$!" 2>/dev/null || true
        done
    done
    ls -l "$shots"/windows-*.png
    ;;
esac
