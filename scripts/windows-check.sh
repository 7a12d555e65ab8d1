#!/usr/bin/env bash
# Runs the Windows program of the zip under Wine and checks what it shows, as far as Wine
# lets us see, against the Linux program on the same kind of display. Run by
# scripts/windows.sh --check inside scripts/headless.sh (an X display with openbox).
# Usage: windows-check.sh ZIP LINUX-PROGRAM SCREENS-FOLDER
# Saves its screens in SCREENS-FOLDER: linux-first.png, first.png, saturn.png, restored.png
# (after being minimised), menu.png, save-dialog.png, and the screenshot the program saved,
# screenshot.jpg.
set -euo pipefail
zip=$1
linux_program=$2
screens=$3
mkdir -p "$screens"
tmp=$(mktemp -d)
trap 'WINEPREFIX="$tmp/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT

export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
# shellcheck source=scripts/windows-check-lib.sh
source "$(dirname "$0")/windows-check-lib.sh"

# compare_places WHAT EXPRESSION CROP TOLERANCE MORPHOLOGY...
compare_places() {
  local what=$1 expression=$2 crop=$3 tolerance=$4 linux wine
  shift 4
  linux=$(box_of "$screens/linux-first.png" "$expression" "$crop" "$@")
  wine=$(box_of "$screens/first.png" "$expression" "$crop" "$@")
  echo "windows-check: $what at $wine under Wine, at $linux on Linux (in $crop)"
  boxes_agree "$linux" "$wine" "$tolerance" || fail "$what is not where the Linux build puts it"
}

# The Linux program's first frame, to compare with.
"$linux_program" >"$tmp/linux.log" 2>&1 &
linux_pid=$!
main_window >/dev/null
import -window root "$screens/linux-first.png"
kill "$linux_pid"
wait "$linux_pid" 2>/dev/null || true

# A fresh Wine prefix with the zip unpacked into it.
start=$SECONDS
"$wine" wineboot --init >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
folder=$(basename "$zip" .zip)
echo "windows-check: Wine prefix made and the zip unpacked in $((SECONDS - start)) s"

(cd "$WINEPREFIX/drive_c/$folder" && exec "$wine" "C:\\$folder\\heliora3d.exe") >"$tmp/wine.log" 2>&1 &
pid=$!
window=$(main_window)
import -window root "$screens/first.png"
screen_size=$(screen_size)
full_screen() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
  [[ "$geometry" == "WIDTH=${screen_size%x*} HEIGHT=${screen_size#*x} " ]] ||
    fail "the main window is not full screen ($geometry on $screen_size)"
}
full_screen
echo "windows-check: full screen, $screen_size"
width=${screen_size%x*}
compare_places "the globe" "$globe_pixels" "${screen_size}+0+0" 4 \
  -morphology Open Disk:6 -morphology Close Disk:8
compare_places "the panel" "$panel_pixels" "700x700+0+0" 3 -morphology Open Disk:4
# The caption's font is another under Wine: its box may differ by some pixels.
compare_places "the caption" "$caption_pixels" "720x80+$((width / 2 - 360))+0" 6 \
  -morphology Close Disk:8 -morphology Open Disk:4

# Share of the pixels of a box that differ between two screens by more than a tenth.
changed_share() {
  local before=$1 after=$2 box=$3 area changed
  IFS='x+' read -r -a b <<<"$box"
  area=$((b[0] * b[1]))
  changed=$(compare -metric AE -fuzz 10% \( "$before" -crop "$box" \) \( "$after" -crop "$box" \) \
    null: 2>&1 || true)
  echo "$((${changed%%.*} * 100 / area))"
}

# Saturn's button: another body, with its ring, under the caption "Saturn".
IFS='x+' read -r -a panel <<<"$(box_of "$screens/first.png" "$panel_pixels" 700x700+0+0 \
  -morphology Open Disk:4)"
xdotool mousemove --sync $((panel[2] + 72)) $((panel[3] + 276)) click 1
sleep 2
import -window root "$screens/saturn.png"
globe=$(box_of "$screens/first.png" "$globe_pixels" "${screen_size}+0+0" \
  -morphology Open Disk:6 -morphology Close Disk:8)
share=$(changed_share "$screens/first.png" "$screens/saturn.png" "$globe")
echo "windows-check: Saturn's button changed ${share} % of the globe's box"
((share > 50)) || fail "Saturn's button did not change the view"

# The context menu, opened by the right button over the view, beside the pointer.
height=${screen_size#*x}
open_menu() {
  xdotool mousemove --sync $((width / 2)) $((height / 2)) click 3
  sleep 1
}
open_menu
import -window root "$screens/menu.png"
share=$(changed_share "$screens/saturn.png" "$screens/menu.png" "150x150+$((width / 2 + 10))+$((height / 2 + 10))")
echo "windows-check: the context menu covers ${share} % of the square beside the pointer"
((share > 50)) || fail "no context menu"

# Minimised, the spinning globe is drawn no more (Qt's exposure says so; there is no X11
# cover watch on Windows): the program's processor time nearly stops. Wine passes the
# window manager's minimising on only to a window with a minimise button, which the full
# screen window has not, so the window leaves full screen (Full screen, the menu's fourth
# item) first, and goes back to it after.
xdotool key --delay 150 Down Down Down Down Return
sleep 2
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks_in_two_seconds() {
  local before
  before=$(cpu_ticks)
  sleep 2
  echo $(($(cpu_ticks) - before))
}
shown=$(ticks_in_two_seconds)
xdotool windowminimize --sync "$window"
sleep 1
minimised=$(ticks_in_two_seconds)
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 1
echo "windows-check: processor time in 2 s: $shown ticks shown in a window, $minimised minimised"
((minimised * 5 < shown)) || fail "the program goes on drawing while minimised"
open_menu
xdotool key --delay 150 Down Down Down Down Return
sleep 2
import -window root "$screens/restored.png"
full_screen

# Screenshot: the save dialog (Qt's own), a typed path, and a JPEG of the view in the file.
open_menu
xdotool key --delay 150 Down Down Down Down Down Return
sleep 3
import -window root "$screens/save-dialog.png"
shot='C:\users\Public\heliora-check.jpg'
xdotool type --delay 40 "$shot"
xdotool key Return
saved="$WINEPREFIX/drive_c/users/Public/heliora-check.jpg"
for _ in $(seq 1 50); do
  [[ -s "$saved" ]] && break
  sleep 0.2
done
[[ -s "$saved" ]] || fail "no screenshot at $shot"
sleep 1
read -r kind shot_size < <(identify -format '%m %wx%h\n' "$saved")
[[ "$kind" == JPEG ]] || fail "the screenshot is $kind, not JPEG"
cp "$saved" "$screens/screenshot.jpg"
echo "windows-check: the screenshot typed as $shot is a $shot_size JPEG"

# Exit from the menu ends the program with status 0.
open_menu
xdotool key --delay 150 Up Return
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after Exit"
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with status $status after Exit"
echo "windows-check: Exit ended the program with status 0"

# No settings kept: Qt's file dialog, which keeps its own in the registry on Windows, has
# left none there.
/usr/lib/wine/wineserver -w
if grep -q '^\[Software\\\\QtProject\\\\OrganizationDefaults\\\\FileDialog\]' "$WINEPREFIX/user.reg"; then
  fail "the save dialog left its settings in the registry"
fi
echo "windows-check: no settings left in the registry"
