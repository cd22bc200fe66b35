#!/usr/bin/env bash
# Plays a random drive's action log back against a fresh program:
#   scripts/drive/replay.sh LOG [from-line] [build-dir] [display]
# The same data folder as the drive (make_drive_data 200), the same keys,
# typing and clicks (at the same place in whatever window is active, as the
# drive clicked), the same pause between actions.  Lines before from-line
# are skipped, so a long log can be cut down to the steps that matter.
# With STOP_AT=N the lines from N on are not played and the program is left
# running on its display until the script is killed, to be looked at.
# Core files are kept in the data folder.  Exit status 0 when the program
# was still running (or ended normally) at the end.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
input=${1:?log file}
from=${2:-1}
build=$(cd "${3:-$here/build}" && pwd)
display=${4:-:89}
bin=$build/bin

. "$here/scripts/drive/common.sh"
make_work vm_replay
trap stop_all EXIT
start_display "$display"
ulimit -c unlimited
start_program
sleep 2

n=0
status=0
while IFS= read -r line; do
  n=$((n + 1))
  [ $n -lt "$from" ] && continue
  if [ -n "${STOP_AT:-}" ] && [ $n -ge "$STOP_AT" ]; then
    echo "stopped before line $n: $line (program $app on $display)"
    wait "$app"
    exit 0
  fi
  case $line in
    "answer No to:"*)
      active=$(xdotool getactivewindow 2>/dev/null)
      xdotool key alt+n; sleep 0.3
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$active" ] && xdotool key Escape ;;
    "program closed by the drive; started again")
      # The drive closed it here; wait for that, as the drive did.
      for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
      kill -0 "$app" 2>/dev/null && echo "line $n: the program had not closed here"
      start_program
      sleep 2
      continue ;;
    FAILED* | *" actions in "* | *.TPS:*) break ;;
    *) perform "$line" ;;
  esac
  sleep 0.05
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"; code=$?
    if [ $code -ne 0 ] && [ $code -ne 127 ]; then
      echo "ENDED with status $code at line $n: $line"
      status=1; break
    fi
  fi
done <"$input"
[ $status -eq 0 ] && echo "played to line $n; program still running or ended normally"
exit $status
