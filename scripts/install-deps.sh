#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages that Heliora 3D needs, and only those missing.
# Safe to run any number of times. Usage: install-deps.sh [what...], where each "what" is
#   build     compiling and running the viewer (always included)
#   headless  running the viewer without a display (Xvfb, a window manager, a screen grab)
#   test      the tests (headless, zlib's headers for checking the pictures' PNG chunks
#             independently of the baker, the AppStream validator, the accessibility bus
#             with its Python client, which read the program as a screen reader does, and a
#             headless Wayland compositor with Qt's Wayland platform, and the window
#             managers of GNOME and Plasma on X11)
#   bench     the benchmarks (headless, Google Benchmark, XTest, X damage and xdotool for
#             sending input and watching the window from outside the program, and the
#             desktops on which the spin is measured while nobody sees it)
#   package   making the Debian package (Debian's package tools)
#   package-check  checking the Debian package and trying it as a user would (headless,
#             lintian, the desktop entry and AppStream validators, a window closer, and
#             GLib's launcher of desktop entries)
#   windows   the Windows build and its check under Wine (the MinGW-w64 compilers, Wine,
#             Debian's tools for source packages and program resources, zip, the Windows
#             installer tools with Python's OLE module, Python, headless and a window
#             driver)
# Without apt-get and dpkg it lists the packages and goes on, so that a machine which has
# them installed another way still builds.
set -euo pipefail

# libdeflate-dev: the built-in pictures' PNG data is inflated with libdeflate, several
# times faster than zlib, so that the first frame waits less for its pictures.
build=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6opengl6-dev libgl-dev libdeflate-dev
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0 fonts-dejavu-core
)
headless=(xvfb xauth openbox x11-utils imagemagick)
package=(dpkg-dev)
windows=(g++-mingw-w64-x86-64-posix wine64 icoutils dpkg-dev xz-utils zip unzip perl python3 xdotool
  msitools wixl python3-olefile)
package_check=(lintian desktop-file-utils appstream wmctrl libglib2.0-bin)

packages=("${build[@]}")
for what in "$@"; do
  case "$what" in
    build) ;;
    headless) packages+=("${headless[@]}") ;;
    test) packages+=("${headless[@]}" zlib1g-dev appstream dbus at-spi2-core python3-pyatspi
      weston qt6-wayland mutter kwin-x11) ;;
    bench) packages+=("${headless[@]}" libbenchmark-dev libxtst-dev libxdamage-dev xdotool
      weston qt6-wayland mutter kwin-x11) ;;
    package) packages+=("${package[@]}") ;;
    package-check) packages+=("${headless[@]}" "${package_check[@]}") ;;
    windows) packages+=("${headless[@]}" "${windows[@]}") ;;
    *) echo "install-deps: unknown set '$what'" >&2; exit 2 ;;
  esac
done

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "install-deps: no apt-get here; install these packages (or their like) yourself:"
  echo "  ${packages[*]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "install-deps: installing ${missing[*]}"
start=$SECONDS
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done in $((SECONDS - start)) s"
