#!/usr/bin/env bash
# A long random drive of the real program, not run in CI:
#   scripts/drive/drive.sh [minutes] [seed] [build-dir]     (10 minutes, seed 1)
# Starts Vatmark under Xvfb with openbox on a fresh generated data folder and
# presses random but valid things for the given time: menus and their items,
# access keys, Tab, Enter, Escape, typing words and numbers into fields,
# arrows and page keys, clicks inside the active window, answers to message
# boxes.  A "Confirm Delete" box is always answered No, so no record may
# go.  Every 25 actions the frame must still answer; at the end the program
# is closed by File > Exit and every table must pass integrity_check and
# hold every record it held before.  The actions are logged to
# drive-<seed>.log in the work folder, so a sequence that breaks something
# can be replayed and kept as a test.  Exit status 0 only when all held.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
minutes=${1:-10}
seed=${2:-1}
build=${3:-$here/build}
bin=$build/bin
[ -x "$bin/Vatmark" ] && [ -x "$bin/make_drive_data" ] || {
  echo "build Vatmark and make_drive_data first (cmake --build $build --target Vatmark make_drive_data)"
  exit 2
}

work=$(mktemp -d /tmp/vm_drive.XXXXXX)
data=$work/data
mkdir -p "$data" "$work/home"
log=$work/drive-$seed.log
echo "work folder: $work"
(cd "$data" && "$bin/make_drive_data" 200) || exit 2
python3 "$here/scripts/drive/tables.py" snapshot "$data" "$work/before.json"

display=:$((90 + seed % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
export HOME=$work/home QT_QPA_PLATFORM=xcb
(cd "$data" && exec "$bin/Vatmark") >"$work/vatmark.out" 2>&1 &
app=$!
cleanup() {
  # Sumpads the drive started from the program, by their windows' ids.
  for p in $(xdotool search --name '^Calculator$' getwindowpid %@ 2>/dev/null | sort -u); do
    kill "$p" 2>/dev/null
  done
  kill "$app" 2>/dev/null
  kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT

RANDOM=$seed
frame=""
for _ in $(seq 1 40); do
  frame=$(xdotool search --pid "$app" --name '^Vatmark' 2>/dev/null | head -1)
  [ -n "$frame" ] && break
  sleep 0.5
done
if [ -z "$frame" ]; then
  echo "FAILED: the frame never appeared"; exit 1
fi

# The program answers when a key press reaches its event loop: Qt stamps
# the time of the last input it handled on the window (_NET_WM_USER_TIME).
# A shift press changes nothing else.  A stopped or hung program never
# stamps it.
answers() {
  local w tries=0
  w=$(xdotool getactivewindow 2>/dev/null)
  # Another program's window (Sumpad) has the keyboard: bring the frame
  # forward first and wait until it really has it.
  while [ -z "$w" ] || [ "$(xdotool getwindowpid "$w" 2>/dev/null)" != "$app" ]; do
    tries=$((tries + 1))
    [ $tries -gt 25 ] && break
    xdotool windowactivate "$frame" 2>/dev/null
    sleep 0.2
    w=$(xdotool getactivewindow 2>/dev/null)
  done
  # The key may go to an open menu rather than the active window: any of
  # the program's windows stamping it is an answer.
  local before after
  before=$(stamps)
  xdotool key shift
  for _ in $(seq 1 50); do
    after=$(stamps)
    [ "$after" != "$before" ] && return 0
    sleep 0.2
  done
  return 1
}
stamps() {
  local x
  for x in $(xdotool search --pid "$app" . 2>/dev/null); do
    echo "$x $(xprop -id "$x" _NET_WM_USER_TIME 2>/dev/null)"
  done
}

words=(Coopers 23 1.045 1010 0.15 12a34 "" 31/12/2024 Hops -5 99999999 . x "Best bitter" 0 1e308)
menus=(f e b r p u w h)
pick() { local a=("$@"); echo "${a[RANDOM % ${#a[@]}]}"; }

act() {
  local title active
  active=$(xdotool getactivewindow 2>/dev/null)
  title=$(xdotool getwindowname "$active" 2>/dev/null)
  if [[ $title == "Confirm Delete"* ]]; then
    echo "answer No to: $title" >>"$log"
    xdotool key alt+n
    sleep 0.3
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$active" ] && xdotool key Escape
    return
  fi
  case $((RANDOM % 14)) in
    0 | 1) xdotool key Tab; echo "Tab" >>"$log" ;;
    2) xdotool key shift+Tab; echo "shift+Tab" >>"$log" ;;
    3) xdotool key Return; echo "Return" >>"$log" ;;
    4) xdotool key Escape; echo "Escape" >>"$log" ;;
    5 | 6)
      local w; w=$(pick "${words[@]}")
      xdotool type --delay 20 -- "$w"; echo "type '$w'" >>"$log" ;;
    7)
      local m n; m=$(pick "${menus[@]}"); n=$((RANDOM % 8))
      xdotool key "alt+$m"
      for _ in $(seq 1 $n); do xdotool key Down; done
      xdotool key Return
      echo "menu alt+$m Down*$n Return" >>"$log" ;;
    8)
      local k; k=$(printf "\\x$(printf %x $((97 + RANDOM % 26)))")
      xdotool key "alt+$k"; echo "alt+$k" >>"$log" ;;
    9) local k; k=$(pick Down Up Page_Down Page_Up Home End space Left Right BackSpace)
      xdotool key "$k"; echo "$k" >>"$log" ;;
    10 | 11)
      local geo x y wdt hgt
      eval "$(xdotool getwindowgeometry --shell "$active" 2>/dev/null)" || return
      wdt=${WIDTH:-100}; hgt=${HEIGHT:-100}
      x=$((RANDOM % (wdt > 1 ? wdt : 1))); y=$((RANDOM % (hgt > 1 ? hgt : 1)))
      xdotool mousemove --window "$active" "$x" "$y" click 1
      echo "click $x,$y in '$title'" >>"$log" ;;
    12) local k; k=$(pick F1 F2 F3 F4 F5 ctrl+c ctrl+v ctrl+x alt+F4)
      xdotool key "$k"; echo "$k" >>"$log" ;;
    13) xdotool key alt+y; echo "alt+y" >>"$log" ;;
  esac
}

started=$(date +%s)
end=$((started + minutes * 60))
actions=0
status=0
while [ "$(date +%s)" -lt "$end" ]; do
  act
  actions=$((actions + 1))
  sleep 0.05
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"; code=$?
    # File > Exit is a valid action: start again and drive on.
    if [ $code -ne 0 ]; then
      echo "FAILED: Vatmark ended with status $code after $actions actions" | tee -a "$log"
      status=1; break
    fi
    echo "program closed by the drive; started again" >>"$log"
    (cd "$data" && exec "$bin/Vatmark") >>"$work/vatmark.out" 2>&1 &
    app=$!
    sleep 2
    frame=$(xdotool search --pid "$app" --name '^Vatmark' 2>/dev/null | head -1)
  fi
  if [ $((actions % 25)) -eq 0 ] && ! answers; then
    import -window root "$work/hang.png" 2>/dev/null
    echo "FAILED: no answer after $actions actions (screen in $work/hang.png)" | tee -a "$log"
    status=1; break
  fi
done
echo "$actions actions in $((($(date +%s) - started + 30) / 60)) of $minutes minutes" | tee -a "$log"
import -window root "$work/last.png" 2>/dev/null

# Close everything as a user would: No to a deletion, Escape, else the
# window manager's close (alt+F4), else No; the frame by File > Exit.
for _ in $(seq 1 60); do
  kill -0 "$app" 2>/dev/null || break
  w=$(xdotool getactivewindow 2>/dev/null)
  t=$(xdotool getwindowname "$w" 2>/dev/null)
  if [ -z "$w" ] || [ "$w" = "$(xdotool search --maxdepth 0 . 2>/dev/null)" ]; then
    xdotool windowactivate "$frame" 2>/dev/null
  elif [ "$(xdotool getwindowpid "$w" 2>/dev/null)" != "$app" ]; then
    xdotool key alt+F4  # Sumpad, started from the Utilities menu
  elif [[ $t == "Confirm Delete"* || $t == "Save Record"* ]]; then
    xdotool key alt+n
  elif [ "$w" = "$frame" ]; then
    xdotool key alt+f; sleep 0.3; xdotool key x
  else
    xdotool key Escape; sleep 0.3
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && { xdotool key alt+F4; sleep 0.3; }
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && xdotool key alt+n
  fi
  echo "closing: '$t'" >>"$log"
  sleep 0.5
done
if kill -0 "$app" 2>/dev/null; then
  echo "FAILED: Vatmark would not close" | tee -a "$log"
  status=1
  kill -9 "$app"
fi
wait "$app" 2>/dev/null
code=$?
if [ $code -ne 0 ] && [ $status -eq 0 ]; then
  echo "FAILED: Vatmark ended with status $code" | tee -a "$log"
  status=1
fi
python3 "$here/scripts/drive/tables.py" check "$data" "$work/before.json" | tee -a "$log" || status=1
[ $status -eq 0 ] && echo "drive passed" | tee -a "$log"
exit $status
