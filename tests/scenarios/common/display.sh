# Starts an X server of the scenario's own, which ends with it, as does the game whose id is in $game.

export ASAN_OPTIONS=detect_leaks=0 # The drivers are unloaded before the check, so theirs cannot be told from ours.

exec 3< <(exec Xvfb -displayfd 1 -screen 0 640x360x24 2>/dev/null)
server=$!
game=
trap 'kill $game $server 2>/dev/null || true' EXIT
read -r display <&3
export DISPLAY=:$display
unset WAYLAND_DISPLAY

start_game() { # OPTION...
    : >log
    "$GAME" --profile profile --size 640x360 --verbose "$@" 2>>log &
    game=$!
}

logged() { # WORDS [TIMES]
    (($(grep -c -- "$1" log) >= ${2:-1}))
}

await() { # WORDS
    until logged "$1"; do
        kill -0 "$game" || { cat log; exit 1; }
        sleep 0.1
    done
}

await_exit() {
    wait "$game" || { cat log; exit 1; }
    game=
}
