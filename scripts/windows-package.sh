# shellcheck shell=bash disable=SC2154 # the variables below are windows.sh's
# The Windows program, its zip and its installer, for scripts/windows.sh (sourced by it, with
# root, cache, out, toolchain, qt and qt_version set): build_program, then package.

triple=x86_64-w64-mingw32
# Where the MinGW runtime libraries lie: those of the compiler the toolchain names.
mingw_dll_dirs() {
  local dll
  for dll in libstdc++-6.dll libwinpthread-1.dll; do
    dll=$("$triple-g++-posix" -print-file-name="$dll")
    (cd "$(dirname "$dll")" && pwd)
  done
}

# A Windows path list for Wine of the Unix folders given (Wine's Z: drive is the root).
wine_path_list() {
  local dir list=""
  for dir in "$@"; do list+="Z:${dir//\//\\};"; done
  echo "${list%;}"
}

# Wine as the build runs its Windows tools: a prefix of its own in the cache, made once,
# no display, and the Qt and MinGW libraries found.
wine_for_build() {
  local prefix="$cache/wine-build" runner="$1"
  local wine_path mingw
  mapfile -t mingw < <(mingw_dll_dirs)
  wine_path=$(wine_path_list "$qt/bin" "${mingw[@]}")
  cat >"$runner" <<RUNNER
#!/bin/sh
export WINEPREFIX='$prefix' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPATH='$wine_path'
unset DISPLAY
exec /usr/lib/wine/wine64 "\$@"
RUNNER
  chmod +x "$runner"
  if [[ ! -f "$prefix/system.reg" ]]; then
    "$runner" wineboot --init >/dev/null 2>&1 || true
    WINEPREFIX="$prefix" /usr/lib/wine/wineserver -w
  fi
}

# The program, optimised, into build-windows/ (or HELIORA_WINDOWS_BUILD_DIR).
build_program() {
  local start=$SECONDS
  build="${HELIORA_WINDOWS_BUILD_DIR:-$root/build-windows}"
  mkdir -p "$build"
  wine_for_build "$build/wine-run"
  if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHELIORA_BENCHMARKS=OFF >/dev/null
  fi
  cmake --build "$build" --parallel "$(nproc)" --target heliora3d
  exe=$(find "$build" -name heliora3d.exe -not -path '*/CMakeFiles/*' | head -n 1)
  echo "windows: program built in $((SECONDS - start)) s"
}

# The libraries that a Windows program or library loads and that are not the system's: those
# found among Qt's and MinGW's, and theirs in turn.
bundled_dlls() {
  local -A seen=()
  local -a todo=("$@") dirs=("$qt/bin")
  mapfile -t -O 1 dirs < <(mingw_dll_dirs)
  while ((${#todo[@]})); do
    local file=${todo[0]} name dir
    todo=("${todo[@]:1}")
    while read -r name; do
      [[ -n "${seen[$name]:-}" ]] && continue
      seen[$name]=1
      for dir in "${dirs[@]}"; do
        [[ -f "$dir/$name" ]] || continue
        echo "$dir/$name"
        todo+=("$dir/$name")
        break
      done
    done < <("$triple-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
  done
}

# The time the packages give their files and headers: the last commit's (or
# SOURCE_DATE_EPOCH's), so that the same source and Qt make the same bytes.
source_epoch() {
  if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
    echo "$SOURCE_DATE_EPOCH"
  else
    git -C "$root" log -1 --format=%ct 2>/dev/null || echo 315532800
  fi
}

# The zip and the installer: the program with the libraries and Qt plugins it loads (the
# windows platform, the Windows style, the JPEG codec of its screenshots) and the licences.
# The stripped headers and every file carry the source's time.
package() {
  local start=$SECONDS version name stage epoch
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  name="heliora3d-$version-windows-x64"
  zip="$out/$name.zip"
  msi="$out/$name.msi"
  epoch=$(source_epoch)
  stage=$(mktemp -d)
  local dir="$stage/$name"
  mkdir -p "$dir/platforms" "$dir/styles" "$dir/imageformats" "$dir/licences"
  cp "$exe" "$dir/"
  cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"
  cp "$qt/plugins/imageformats/qjpeg.dll" "$dir/imageformats/"
  bundled_dlls "$dir/heliora3d.exe" "$dir"/*/*.dll | xargs -r cp -t "$dir/"
  SOURCE_DATE_EPOCH=$epoch "$triple-strip" --strip-unneeded "$dir"/*.exe "$dir"/*.dll \
    "$dir"/*/*.dll
  licences "$dir/licences"
  python3 "$root/scripts/windows-readback.py" "$dir/heliora3d.exe"
  find "$dir" -exec touch -h -d "@$epoch" {} +
  mkdir -p "$out"
  rm -f "$zip"
  (cd "$stage" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$zip" -@)
  installer "$stage" "$name" "$version" "$epoch"
  rm -rf "$stage"
  echo "windows: wrote $zip ($(du -k "$zip" | cut -f1) KiB) and $msi" \
    "($(du -k "$msi" | cut -f1) KiB) in $((SECONDS - start)) s"
}

# The installer (packaging/windows/heliora3d.wxs), of the files in stage/name. Its product
# code follows the version, its package code the zip's and the definition's contents, and
# its summary's times the source's.
installer() {
  local stage=$1 name=$2 version=$3 epoch=$4 product_code package_code page
  python3 "$root/scripts/windows-msi-files.py" "$stage/$name" >"$stage/files.wxs"
  cp "$build/assets/baked/heliora3d.ico" "$stage/"
  product_code=$(python3 -c 'import sys, uuid; print(uuid.uuid5(uuid.NAMESPACE_URL, sys.argv[1]))' \
    "heliora3d-windows-x64 $version")
  package_code=$(python3 -c 'import sys, uuid; print(uuid.uuid5(uuid.NAMESPACE_URL, sys.argv[1]))' \
    "$(cat "$zip" "$root/packaging/windows/heliora3d.wxs" | sha256sum | cut -d' ' -f1)")
  page=$(sed -n 's/^HELIORA_PRODUCT_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
  (cd "$stage" && wixl -a x64 -D Win64=yes -D SourceDir="$name" -D Icon=heliora3d.ico \
    -D Version="$version" -D ProductCode="$product_code" -D PackageCode="$package_code" \
    -D ProductPage="$page" -o "$stage/$name.msi" "$root/packaging/windows/heliora3d.wxs" \
    files.wxs)
  # Debian's Python, which has the OLE module of the package python3-olefile.
  /usr/bin/python3 "$root/scripts/windows-msi-stamp.py" "$stage/$name.msi" "$package_code" \
    "$epoch"
  mv "$stage/$name.msi" "$msi"
}

# The program's licence and its pictures' credits; Qt's licences, where its source comes
# from, and the notices of the code inside it; those of MinGW's runtime libraries.
licences() {
  local to="$1"
  cp "$root/LICENSE" "$to/LICENSE.txt"
  cp "$root/assets/CREDITS.md" "$to/CREDITS.md"
  cp "$qt/LICENSES/LGPL-3.0-only.txt" "$to/Qt-LGPL-3.0-only.txt"
  cp "$qt/LICENSES/GPL-3.0-only.txt" "$to/GPL-3.0-only.txt"
  python3 "$root/scripts/windows-notices.py" "$(qt_source)" "$to/Qt-third-party-notices.txt"
  cat >"$to/Qt-source.txt" <<NOTE
The Qt libraries and plugins beside heliora3d.exe (Qt6*.dll and the folders platforms,
styles and imageformats) are Qt ${qt_version%%+*}, used under the GNU Lesser
General Public License version 3 (Qt-LGPL-3.0-only.txt, which builds on GPL-3.0-only.txt).
They are built without changes of ours from Debian's source package qt6-base, version
$qt_version (Debian's patches applied), which Debian's archive keeps with its source:
  apt-get source qt6-base=$qt_version
Built for Windows x64 with MinGW-w64 (GCC $("$triple-g++-posix" -dumpversion)), shared, Release,
with these settings:
  $(qt_settings | tr '\n' ' ')
You may replace these libraries with other builds of Qt 6 of the same or a compatible version.
The notices of the code that Qt itself took from others are in Qt-third-party-notices.txt.
NOTE
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$to/MinGW-GCC-runtime-copyright.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$to/MinGW-w64-copyright.txt"
}
