#!/usr/bin/env bash
# Installs the Windows installer under Wine as an administrator would (msiexec /i, no
# questions) on a display scaled to 150 % (LogPixels 144), checks what it installed, starts
# the program from its Start-menu shortcut's target and checks its first frame, leaves full
# screen into a window wholly on the screen, ends the program, uninstalls (msiexec /x) and
# checks that nothing of it is left. Run by scripts/windows.sh --check inside
# scripts/headless.sh (an X display with openbox).
# Usage: windows-check-installer.sh MSI SCREENS-FOLDER
# Saves its screens in SCREENS-FOLDER: installed-first.png, installed-window.png.
set -euo pipefail
msi=$1
screens=$2
mkdir -p "$screens"
tmp=$(mktemp -d)
trap 'WINEPREFIX="$tmp/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT

# No menu entries of Wine's own for the shortcut: they would land in the user's home.
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
# shellcheck source=scripts/windows-check-lib.sh
source "$(dirname "$0")/windows-check-lib.sh"

"$wine" wineboot --init >/dev/null 2>&1 || true
for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
  "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
done
/usr/lib/wine/wineserver -w
# Everything of ours in the prefix's registry, as its files hold it once Wine has saved it.
registry_mentions() {
  /usr/lib/wine/wineserver -w
  grep -i -h 'heliora' "$WINEPREFIX"/*.reg || true
}
[[ -z "$(registry_mentions)" ]] || fail "the fresh prefix mentions the program already"

start=$SECONDS
"$wine" msiexec /i "Z:${msi//\//\\}" /qn || fail "msiexec /i ended with status $?"
/usr/lib/wine/wineserver -w
echo "windows-check: installed in $((SECONDS - start)) s"
folder="$WINEPREFIX/drive_c/Program Files/Heliora 3D"
[[ -f "$folder/heliora3d.exe" && -f "$folder/platforms/qwindows.dll" ]] ||
  fail "no program in $folder"
# The installer is for all users (ALLUSERS 1, from its per-machine scope); Wine's installer
# puts the shortcut into the Start menu of the user who installs.
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" \
  -path '*/Start Menu/Programs/Heliora 3D.lnk' | head -n 1)
[[ -n "$shortcut" ]] || fail "no Start-menu shortcut"
# The installed program's entry in the list of installed programs.
entry=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
  2>/dev/null | tr -d '\r' | awk '/^HKEY/ { if (ours) exit; block = "" } { block = block $0 "\n" }
    /DisplayName +REG_SZ +Heliora 3D$/ { ours = 1 } END { if (ours) printf "%s", block }')
[[ -n "$entry" ]] || fail "the program is not in the list of installed programs"
for field in 'DisplayVersion +REG_SZ +1\.1\.0' 'Publisher +REG_SZ +Corvindo Com Ltd\.'; do
  grep -Eq "$field" <<<"$entry" || fail "the entry among installed programs lacks $field: $entry"
done
strings -e l "$shortcut" | grep -qi 'heliora3d\.ico' || fail "the shortcut has not the program's icon"
echo "windows-check: $(find "$folder" -type f | wc -l) files, the Start-menu shortcut and the entry among installed programs"

# The shortcut's target, as the shortcut names it.
target=$(strings "$shortcut" | grep -i -m 1 '^[a-z]:\\.*\\heliora3d\.exe$' || true)
[[ "${target,,}" == 'c:\program files\heliora 3d\heliora3d.exe' ]] ||
  fail "the shortcut points to '$target'"
(cd "$folder" && exec "$wine" "$target") >"$tmp/wine.log" 2>&1 &
pid=$!
window=$(main_window)
import -window root "$screens/installed-first.png"
size=$(screen_size)
width=${size%x*}
height=${size#*x}
# At 150 % the panel's 257 x 314 at (40, 40) covers 385 x 471 at (60, 60).
panel=$(box_of "$screens/installed-first.png" "$panel_pixels" 900x900+0+0 -morphology Open Disk:4)
echo "windows-check: from the shortcut at 150 %, the panel at $panel"
boxes_agree "$panel" 386x471+60+60 6 || fail "the panel is not where 150 % puts it"
globe=$(box_of "$screens/installed-first.png" "$globe_pixels" "${size}+0+0" \
  -morphology Open Disk:6 -morphology Close Disk:8)
IFS='x+' read -r -a g <<<"$globe"
echo "windows-check: the globe at $globe"
((g[0] > 200 && ${g[2]} + ${g[0]} / 2 - width / 2 < 20 && width / 2 - ${g[2]} - ${g[0]} / 2 < 20)) ||
  fail "no globe in the middle of the screen"

# Full screen (the menu's fourth item) off: the window and its frame wholly on the screen.
xdotool mousemove --sync $((width / 2)) $((height / 2)) click 3
sleep 1
xdotool key --delay 150 Down Down Down Down Return
sleep 3
import -window root "$screens/installed-window.png"
read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
  /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
  END { print x, y, w, h }')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' |
  awk '{ print $3, $4, $5, $6 }')
echo "windows-check: out of full screen, a ${w}x${h} window at ($x, $y), frame $left $right $top $bottom"
((w < width && h < height)) || fail "the window is still full screen"
# The program fits the frame that Windows tells it of; under Wine the window manager draws
# another, whose thin lower border may reach past the screen's edge: the title bar and the
# client area are what must be on it.
((x - left >= 0 && y - top >= 0 && x + w + right <= width && y + h <= height)) ||
  fail "the window's title bar or client area is not wholly on the ${size} screen"

xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 3
sleep 1
xdotool key --delay 150 Up Return
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after Exit"

start=$SECONDS
"$wine" msiexec /x "Z:${msi//\//\\}" /qn || fail "msiexec /x ended with status $?"
echo "windows-check: uninstalled in $((SECONDS - start)) s"
[[ ! -e "$folder" ]] || fail "left behind: $(find "$folder" | head -n 5)"
[[ ! -e "$shortcut" ]] || fail "the Start-menu shortcut is left behind"
left_keys=$(registry_mentions)
[[ -z "$left_keys" ]] || fail "left in the registry: $left_keys"
echo "windows-check: nothing of the program left after uninstalling"
