#!/usr/bin/env bash
# The window on a virtual X display: starts Xvfb and runs fenster_pruefen in
# an empty directory. Exit 77 (skipped) when Xvfb is not installed.
set -u
zyklor=$1
pruefer=$2
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (tools/einrichten installs it)"
    exit 77
fi
if ! command -v xdotool >/dev/null 2>&1; then
    echo "FAIL: Xvfb is there but xdotool is not (tools/einrichten installs both)"
    exit 1
fi
arbeit=$(mktemp -d)
xvfb=
aufraeumen() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# -displayfd picks a free display and writes its number when the server is ready.
Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$arbeit/anzeige" ] && break
    sleep 0.05
done
if ! [ -s "$arbeit/anzeige" ]; then
    echo "FAIL: Xvfb did not start"
    cat "$arbeit/xvfb.log"
    exit 1
fi
export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
unset WAYLAND_DISPLAY
ergebnis=0
(cd "$arbeit" && "$pruefer" "$zyklor") || ergebnis=$?
if [ "$ergebnis" -ne 0 ]; then
    # Keep what there is to look at: captures, zyklor's stderr, the sound.
    rm -rf fenster_test_fehler && mkdir -p fenster_test_fehler
    cp "$arbeit"/*.png "$arbeit"/*.err "$arbeit"/*.raw "$arbeit"/*.txt fenster_test_fehler/ 2>/dev/null
    echo "files of the failed run: $PWD/fenster_test_fehler"
fi
exit "$ergebnis"
