#!/usr/bin/env bash
# A headless run loads no SDL: neither at start (the process's own map of
# what it loaded) nor later (the dynamic loader's list of every file it
# opened). And the window module finds every platform symbol it needs in
# the binary, which would otherwise fail only when a window opens.
#
# ohne_sdl.sh ZYKLOR [MODULE]
set -u
zyklor=$1
modul=${2:-}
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
printf 'lc' >"$arbeit/tasten"
wait "$pid" || fail "the headless run ended with status $?"
grep -qi 'libSDL2' "$arbeit/maps" && fail "libSDL2 is mapped in a headless run: $(grep -i sdl "$arbeit/maps" | head -1)"
[ -s "$arbeit/a.png" ] || fail "the headless run wrote no PNG"

LD_DEBUG=files "$zyklor" --headless --keys 'lc' --png "$arbeit/b.png" 2>"$arbeit/geladen"
grep -qi 'sdl' "$arbeit/geladen" && fail "a headless run loaded: $(grep -i 'file=.*sdl' "$arbeit/geladen" | head -1)"
grep -q 'file=' "$arbeit/geladen" || fail "LD_DEBUG=files listed nothing"

if [ -n "$modul" ]; then
    nm -D --defined-only "$zyklor" | awk '{print $NF}' | sort -u >"$arbeit/hat"
    nm -D --undefined-only "$modul" | awk '$1 == "U" && $2 !~ /@/ && $2 !~ /^SDL_/ {print $2}' \
        | sort -u >"$arbeit/braucht"
    fehlt=$(comm -23 "$arbeit/braucht" "$arbeit/hat")
    [ -z "$fehlt" ] || fail "the window module needs symbols the binary does not export: $fehlt"
fi
[ "$fehler" -eq 0 ] && echo "no SDL in a headless run"
exit "$fehler"
