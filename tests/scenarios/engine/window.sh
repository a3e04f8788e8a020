# The real program opens a window, runs, and closes cleanly on a signal; what it cannot do, it says in one line.

export ASAN_OPTIONS=detect_leaks=0 # The drivers are unloaded before the check, so theirs cannot be told from ours.

refuses() { # WORDS COMMAND...
    local words=$1
    shift
    if "$@" 2>complaint; then
        echo "expected a failure from: $*"
        exit 1
    fi
    if [[ $(wc -l <complaint) != 1 ]] || ! grep -q -- "$words" complaint; then
        echo "expected one line about $words, found: $(cat complaint)"
        exit 1
    fi
}

refuses DISPLAY env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME" --profile profile
refuses --size "$GAME" --profile profile --size 12
refuses graphics.nothing "$GAME" --profile profile --setting graphics.nothing=1
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$GAME" --profile profile

exec 3< <(exec Xvfb -displayfd 1 -screen 0 800x600x24 2>/dev/null)
server=$!
trap 'kill $server' EXIT
read -r display <&3
export DISPLAY=:$display

for run in "INT low" "TERM full"; do
    read -r signal quality <<<"$run"
    "$GAME" --profile profile --size 640x360 --quality "$quality" --verbose 2>log &
    game=$!
    until grep -q "window of 640x360" log; do
        kill -0 $game || { cat log; exit 1; }
        sleep 0.1
    done
    sleep 1
    kill -"$signal" $game
    wait $game
done
