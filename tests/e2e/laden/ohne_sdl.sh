#!/usr/bin/env bash
# A headless run loads no SDL: neither at start (the process's own map of
# what it loaded) nor later (the dynamic loader's list of every file it
# opened). And with a window the module loads: it takes the platform layer
# from the binary, so a symbol the binary lacks would fail only there.
#
# ohne_sdl.sh ZYKLOR [--fenster]: with --fenster, the window is tried too.
set -u
zyklor=$1
fenster=${2:-}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
fail() { echo "FAIL: $*"; fehler=1; }

# The program waits for its keys file, a pipe, while its map is read.
mkfifo "$arbeit/tasten"
"$zyklor" --headless --keys-file "$arbeit/tasten" --png "$arbeit/a.png" &
pid=$!
for _ in $(seq 100); do
    grep -q ' /.*zyklor' "/proc/$pid/maps" 2>/dev/null && break
    sleep 0.02
done
cp "/proc/$pid/maps" "$arbeit/maps"
# A program that ended before opening the pipe would leave the writer waiting.
timeout 30 bash -c 'printf lc >"$1"' _ "$arbeit/tasten" || fail "the program did not read its keys"
wait "$pid" || fail "the headless run ended with status $?"
grep -qi 'libSDL2' "$arbeit/maps" && fail "libSDL2 is mapped in a headless run: $(grep -i sdl "$arbeit/maps" | head -1)"
[ -s "$arbeit/a.png" ] || fail "the headless run wrote no PNG"

LD_DEBUG=files "$zyklor" --headless --keys 'lc' --png "$arbeit/b.png" 2>"$arbeit/geladen"
grep -qi 'libsdl' "$arbeit/geladen" && fail "a headless run loaded: $(grep -i 'file=.*libsdl' "$arbeit/geladen" | head -1)"
grep -q 'file=' "$arbeit/geladen" || fail "LD_DEBUG=files listed nothing"

# With a window (SDL's dummy driver) the module loads and the program waits
# in it until it is stopped; a module that cannot be loaded ends it at once.
if [ "$fenster" = --fenster ]; then
    status=0
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 5 "$zyklor" --mute 2>"$arbeit/fenster.err" ||
        status=$?
    [ "$status" -eq 124 ] || fail "the window did not open (status $status): $(cat "$arbeit/fenster.err")"
fi
[ "$fehler" -eq 0 ] && echo "no SDL in a headless run"
exit "$fehler"
