# shellcheck shell=bash
# What the checks of the Windows program under Wine share (sourced by windows-check.sh and
# windows-check-installer.sh): failing, finding the main window, and telling the globe, the
# panel and the caption on a screen by their colours.

fail() {
  echo "windows-check: $*" >&2
  exit 1
}

# The program's main window, once it is shown, and the first frames after the camera's
# three-second approach.
main_window() {
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Heliora 3D$' | head -n 1)
  [[ -n "$window" ]] || fail "no main window"
  sleep 5
  echo "$window"
}

# The bounding box (WxH+X+Y) of the pixels of a screen for which an ImageMagick expression
# holds, after the morphology given: opening drops specks (stars), closing fills holes and
# joins letters.
box_of() {
  local image=$1 expression=$2 crop=$3
  shift 3
  convert "$image" -crop "$crop" +repage -fx "$expression" "$@" -format '%@' info:
}
# A body is told from the sky by colour: the sky is grey, or a pale blue-grey where the Milky
# Way crosses it, never deep blue with no red in it (the oceans) nor green or red (land,
# bodies), and the stars are too small to count.
# shellcheck disable=SC2034 # used by the scripts that source this one
globe_pixels='(b-r>0.1&&r<0.05)||(g-b>0.05)||(r-b>0.08)'
# shellcheck disable=SC2034
panel_pixels='abs(r-g)<0.03&&abs(g-b)<0.03&&r>0.6&&r<0.85'
# shellcheck disable=SC2034
caption_pixels='r>0.45&&g>0.45&&b>0.45'

# Whether two boxes agree within tolerance pixels on each edge.
boxes_agree() {
  local -a a b
  IFS='x+' read -r -a a <<<"$1"
  IFS='x+' read -r -a b <<<"$2"
  local tolerance=$3 edge
  for edge in "$((a[2] - b[2]))" "$((a[3] - b[3]))" "$((a[2] + a[0] - b[2] - b[0]))" \
    "$((a[3] + a[1] - b[3] - b[1]))"; do
    ((edge <= tolerance && edge >= -tolerance)) || return 1
  done
}

# The screen's size, WxH.
screen_size() {
  xdpyinfo | sed -n 's/^ *dimensions: *\([0-9x]*\) pixels.*/\1/p'
}
