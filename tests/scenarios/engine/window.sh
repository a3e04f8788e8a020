# The real program opens a window, runs, and closes cleanly on a signal; what it cannot do, it says in one line.

source "$SCENARIOS/common/display.sh"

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

for run in "INT low" "TERM full"; do
    read -r signal quality <<<"$run"
    start_game --quality "$quality"
    await "window of 640x360"
    sleep 1
    kill -"$signal" "$game"
    await_exit
done
