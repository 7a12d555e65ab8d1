#!/usr/bin/env bash
# Makes the Windows x64 build of Heliora 3D on this Debian machine, as
# packages/heliora3d-<version>-windows-x64.zip and its installer heliora3d-<version>-
# windows-x64.msi (or in HELIORA_PACKAGE_DIR): the program, the Qt and MinGW libraries it
# loads, Qt's plugins for it and the licences. The same source and Qt give the same bytes.
#   windows.sh          builds the zip and the installer
#   windows.sh --check  builds them, packages them a second time and compares the bytes,
#                       then under Wine on a private headless X display runs the zip's
#                       program and checks what it shows against the Linux build, and
#                       installs the installer at 150 %, starts the program from its
#                       shortcut, leaves full screen and uninstalls (the screens taken go
#                       to build-windows/check/, or HELIORA_WINDOWS_SCREENS)
# The program file's icon, version record and manifest are read back from it every time.
# Qt for Windows is cross-built from the Debian source package of the Qt the Linux build
# uses, with the MinGW-w64 compilers, into a cache folder outside the clone
# (HELIORA_WINDOWS_CACHE, by default ~/.cache/heliora3d-windows) and reused from there:
# the first run takes minutes, later ones seconds. The picture baker, built for Windows
# too, runs under Wine while the program is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache="${HELIORA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/heliora3d-windows}"
out="${HELIORA_PACKAGE_DIR:-$root/packages}"
toolchain="$root/packaging/windows/mingw-w64-x86_64.cmake"

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: windows.sh [--check]" >&2; exit 2 ;;
esac

bash "$root/scripts/install-deps.sh" build windows
# The same Qt as the build machine's, whose tools serve the cross build.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt="$cache/qt-$qt_version"
mkdir -p "$cache"

# apt run on a private list of source archives, the machine's own Debian archives with
# deb-src in place of deb, with lists and caches of its own, so that the machine's own stay
# as they are.
private_apt() {
  local apt="$cache/apt"
  mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache"
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/*.sources \
      >"$apt/sources/heliora-src.sources"
  fi
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
      >"$apt/sources/heliora-src.list"
  fi
  apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources" \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" \
    -o APT::Sandbox::User="$(id -un)" "$@"
}

# Qt's source as Debian ships it (its patches applied), in the cache.
qt_source() {
  local src="$cache/src"
  local dir
  dir=$(find "$src" -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -n 1)
  if [[ -n "$dir" && -f "$src/.complete" ]]; then
    echo "$dir"
    return
  fi
  rm -rf "$src"
  mkdir -p "$src"
  private_apt -qq update >&2
  (cd "$src" && private_apt -qq source "qt6-base=$qt_version" >&2)
  touch "$src/.complete"
  find "$src" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1
}

# Qt's modules that the program uses (Core, Gui, Widgets, OpenGL, OpenGLWidgets, Test and
# the windows platform), shared and optimised, on desktop OpenGL; the libraries Qt carries
# in place of the system's (no tablet support: MinGW lacks wintab.h).
qt_settings() {
  printf '%s\n' -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF -DINPUT_opengl=desktop
}

# Qt's build, its ninja lines in the log and its step count shown every 50 steps.
qt_ninja() {
  cmake --build "$1" --parallel "$(nproc)" 2>&1 | tee -a "$cache/qt-build.log" |
    awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ && ($2 % 50 == 0 || $2 == $3) {
      print "windows: Qt, step " $2 " of " $3; fflush() }'
}

# Qt for Windows x64 into the cache, once; the host's own Qt tools (moc, rcc, uic) serve
# the build. A build that stopped half-way is resumed from where it stopped, and a step that
# fails is tried once more before giving up (a tool of the build may fail once on a loaded
# machine and pass alone).
build_qt() {
  if [[ -f "$qt/.complete" ]]; then
    echo "windows: Qt for Windows from $qt"
    return
  fi
  local start=$SECONDS src build="$cache/qt-build-$qt_version"
  src=$(qt_source)
  echo "windows: Qt's source in $src, got in $((SECONDS - start)) s"
  start=$SECONDS
  if [[ ! -f "$build/build.ninja" ]]; then
    mapfile -t settings < <(qt_settings)
    cmake -S "$src" -B "$build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_INSTALL_PREFIX="$qt" -DQT_HOST_PATH=/usr \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      "${settings[@]}" >"$cache/qt-configure.log"
    : >"$cache/qt-build.log"
  else
    echo "windows: resuming Qt's build in $build"
  fi
  if ! qt_ninja "$build" && ! qt_ninja "$build"; then
    grep -B5 -A20 'FAILED:' "$cache/qt-build.log" | tail -n 60 >&2
    echo "windows: building Qt failed; the whole log is $cache/qt-build.log," \
      "and running windows.sh again resumes it" >&2
    exit 1
  fi
  rm -rf "$qt"
  cmake --install "$build" >/dev/null
  cp -r "$src/LICENSES" "$qt/"
  echo "qt6-base $qt_version" >"$qt/SOURCE"
  touch "$qt/.complete"
  rm -rf "$build"
  echo "windows: Qt for Windows built in $((SECONDS - start)) s"
}

build_qt
# shellcheck source=scripts/windows-package.sh
source "$root/scripts/windows-package.sh"
build_program
package
if ((check)); then
  again=$(mktemp -d)
  (out=$again && package >/dev/null)
  for made in "$zip" "$msi"; do
    cmp "$made" "$again/$(basename "$made")" ||
      { echo "windows: packaging again gave other bytes" >&2; exit 1; }
  done
  rm -rf "$again"
  echo "windows: packaged twice, the same bytes"
  # The Linux program to compare with, built as for its Debian package.
  bash "$root/scripts/install-deps.sh" headless >/dev/null
  HELIORA_BUILD_DIR="$root/build-package" \
    HELIORA_CMAKE_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHELIORA_BENCHMARKS=OFF" \
    HELIORA_BUILD_TARGETS=heliora3d bash "$root/scripts/build.sh" >/dev/null
  screens="${HELIORA_WINDOWS_SCREENS:-$build/check}"
  bash "$root/scripts/headless.sh" bash "$root/scripts/windows-check.sh" "$zip" \
    "$root/build-package/src/app/heliora3d" "$screens"
  bash "$root/scripts/headless.sh" bash "$root/scripts/windows-check-installer.sh" "$msi" "$screens"
  echo "windows: checked under Wine; the screens are in $screens"
fi
