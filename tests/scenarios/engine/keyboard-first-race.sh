# A first race played with the keyboard alone in the real window: the throttle's key drives, the question of the
# gearbox waits for the key on its cap, and the race goes on after the answer.

source "$SCENARIOS/common/display.sh"

start_game --quality low --seed 1
await "Loaded the scene City"
xdotool mousemove 320 20 keydown w
await "The race is on"
# The question comes ten seconds into the race, later after a crash, and game time runs slower than the clock when
# the machine is busy; until then the key does nothing.
for ((tries = 0; tries < 180; ++tries)); do
    xdotool key 1
    sleep 1
    if logged "The gearbox is to be automatic"; then
        break
    fi
done
if ! logged "The gearbox is to be automatic"; then
    cat log
    echo "the key 1 never answered the question of the gearbox"
    exit 1
fi
until logged "The race is on" 2; do
    kill -0 "$game" || { cat log; exit 1; }
    sleep 0.1
done
xdotool keyup w
kill "$game"
await_exit
if grep "^error" log; then
    exit 1
fi
