# What the random drive and its playback share, sourced by both: the work
# folder, the display with its window manager, the program, and how one
# logged action is done.  Expects `bin` (the build's bin folder).

# A fresh work folder with a generated data folder in it: sets work, data.
make_work() {
  work=$(mktemp -d "/tmp/$1.XXXXXX")
  data=$work/data
  mkdir -p "$data" "$work/home"
  echo "work folder: $work"
  (cd "$data" && "$bin/make_drive_data" 200) || exit 2
  export HOME=$work/home QT_QPA_PLATFORM=xcb
}

# Xvfb on the given display with openbox: sets xvfb, wm.  Each is waited
# for (a loaded machine is slow to start them); without a window manager no
# window is ever active and the drive would press keys into nothing.
start_display() {
  Xvfb "$1" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$1
  local try i
  for i in $(seq 1 50); do
    kill -0 "$xvfb" 2>/dev/null || break
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.2
  done
  # openbox now and then ends at once on a display that has just started;
  # a second start takes.
  for try in 1 2 3; do
    openbox >/dev/null 2>&1 &
    wm=$!
    for i in $(seq 1 25); do
      [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.2
    done
    kill "$wm" 2>/dev/null
  done
  echo "FAILED: no window manager on $1"
  exit 2
}

# The program on the data folder: sets app.
start_program() {
  (cd "$data" && exec "$bin/Vatmark") >>"$work/vatmark.out" 2>&1 &
  app=$!
}

stop_all() {
  # Sumpads the drive started from the program, by their windows' ids.
  for p in $(xdotool search --name '^Calculator$' getwindowpid %@ 2>/dev/null | sort -u); do
    kill "$p" 2>/dev/null
  done
  kill ${app:-} ${wm:-} ${xvfb:-} 2>/dev/null
}

# Does one action as the log writes it, in whatever window is active:
#   Tab, alt+x, F10 ...          a key (xdotool's names)
#   type 'text'                  typed key by key
#   menu alt+m Down*n Return     a menu title, n times Down, Enter
#   click x,y in 'title'         the left button at x,y of the active window
#   right-click x,y in 'title'   the right button there (a context menu)
#   quick key key                two keys with no pause between (typed
#                                ahead, as a busy program gets them)
perform() {
  local line=$1 active xy button=1 w m rest d
  case $line in
    "type '"*)
      w=${line#type \'}
      xdotool type --delay 20 -- "${w%\'}" ;;
    "menu alt+"*)
      read -r _ m rest <<<"$line"
      d=${rest#Down\*}
      xdotool key "$m"
      for _ in $(seq 1 "${d%% *}"); do xdotool key Down; done
      xdotool key Return ;;
    "click "* | "right-click "*)
      [[ $line == right-* ]] && button=3
      xy=${line#*click }
      xy=${xy%% *}
      active=$(xdotool getactivewindow 2>/dev/null) || return
      # Only into a program's window: the desktop's right button opens the
      # window manager's own menu, whose items end the window manager.
      xdotool getwindowpid "$active" >/dev/null 2>&1 || return
      xdotool mousemove --window "$active" "${xy%,*}" "${xy#*,}" click "$button" ;;
    "quick "*)
      read -r _ m rest <<<"$line"
      xdotool key --delay 0 "$m" "$rest" ;;
    *) xdotool key "$line" ;;
  esac
}
