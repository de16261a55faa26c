# Sourced by the measures: builds the program, then starts a private X
# server (Xvfb, 1280×1024) with a window manager (openbox) and exports its
# DISPLAY. Sets `work`, a temporary folder holding the shipped store, card
# pictures and deck file; the server, the window manager and the folder go
# when the script ends.
"$top/scripts/setup.sh" --tests
"$top/scripts/build.sh" "$top/build" -DBUILD_TESTING=ON >/dev/null

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

cp "$top/build/data/zo.dir" "$top"/build/data/cards/*.jpg "$top/data/zocards.txt" "$work/"
