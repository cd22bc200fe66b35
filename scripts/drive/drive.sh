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
build=$(cd "${3:-$here/build}" && pwd)
bin=$build/bin
[ -x "$bin/Vatmark" ] && [ -x "$bin/make_drive_data" ] || {
  echo "build Vatmark and make_drive_data first (cmake --build $build --target Vatmark make_drive_data)"
  exit 2
}

. "$here/scripts/drive/common.sh"
make_work vm_drive
log=$work/drive-$seed.log
python3 "$here/scripts/drive/tables.py" snapshot "$data" "$work/before.json"
trap stop_all EXIT
start_display ":$((90 + seed % 9))"
start_program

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
  # Another program's window (Sumpad), or none, has the keyboard: bring the
  # frame forward and wait until it really has it; a frame that a dialog
  # of its own blocks (a file dialog) does not take it, so the program's
  # other windows are tried in turn.
  local candidates=("$frame" $(xdotool search --onlyvisible --pid "$app" . 2>/dev/null))
  while [ -z "$w" ] || [ "$(xdotool getwindowpid "$w" 2>/dev/null)" != "$app" ]; do
    tries=$((tries + 1))
    [ $tries -gt 25 ] && break
    xdotool windowactivate "${candidates[tries % ${#candidates[@]}]}" 2>/dev/null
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

# One random action, logged as perform() takes it back.
act() {
  local title active line
  active=$(xdotool getactivewindow 2>/dev/null)
  title=$(xdotool getwindowname "$active" 2>/dev/null)
  if [[ $title == "Confirm Delete"* ]]; then
    echo "answer No to: $title" >>"$log"
    xdotool key alt+n
    sleep 0.3
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$active" ] && xdotool key Escape
    return
  fi
  case $((RANDOM % 15)) in
    0 | 1) line=Tab ;;
    2) line=shift+Tab ;;
    3) line=Return ;;
    4) line=Escape ;;
    5 | 6) line="type '$(pick "${words[@]}")'" ;;
    7) line="menu alt+$(pick "${menus[@]}") Down*$((RANDOM % 8)) Return" ;;
    8) line="alt+$(printf "\\x$(printf %x $((97 + RANDOM % 26)))")" ;;
    9) line=$(pick Down Up Page_Down Page_Up Home End space Left Right BackSpace) ;;
    10 | 11)
      local WIDTH HEIGHT
      eval "$(xdotool getwindowgeometry --shell "$active" 2>/dev/null)" || return
      local w=${WIDTH:-100} h=${HEIGHT:-100} kind=click
      # Now and then the right button: a field's own menu.
      [ $((RANDOM % 4)) -eq 0 ] && kind=right-click
      line="$kind $((RANDOM % (w > 1 ? w : 1))),$((RANDOM % (h > 1 ? h : 1))) in '$title'" ;;
    # Alt alone and F10 give the menu bar the keys.
    12) line=$(pick F1 F2 F3 F4 F5 F10 alt ctrl+c ctrl+v ctrl+x alt+F4) ;;
    13) line=alt+y ;;
    # A key typed ahead: it arrives while the first one's work (a window
    # closing, a box opening) is not yet done.  Enter may press Delete, so
    # what follows it is never what answers the question Yes (Enter, space,
    # Alt+Y): no record may go by the drive's own keys.
    14)
      local first second
      first=$(pick alt+o alt+c alt+y alt+n Escape Return alt+F4 Tab)
      second=$(pick Return space Delete Tab alt+y alt+d Escape)
      [[ $first == Return && $second =~ ^(Return|space|alt\+y)$ ]] && second=Tab
      line="quick $first $second" ;;
  esac
  perform "$line"
  echo "$line" >>"$log"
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
    start_program
    sleep 2
    frame=$(xdotool search --pid "$app" --name '^Vatmark' 2>/dev/null | head -1)
  fi
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "FAILED: the window manager ended after $actions actions" | tee -a "$log"
    status=1; break
  fi
  if [ $((actions % 25)) -eq 0 ] && ! answers; then
    # A program closing (Alt+F4 on the frame, Exit) has no window left to
    # answer with; the address-checked build takes seconds to end.  One that
    # ends is handled by the next round; one that stays has stopped.
    for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$app" 2>/dev/null || continue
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
