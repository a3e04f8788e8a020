# A stranger's first start in the real window, with real keys and clicks: the first race, its pause menu, the main menu
# and the way out. The machine may be slow, so each step is tried, ever more patiently, until its effect shows.

source "$SCENARIOS/common/display.sh"

insist() { # CONDITION ACTION...
    local condition=$1 seconds poll
    shift
    for seconds in 1 1 2 2 4 4 8 8 16 16 32 32 64; do
        "$@"
        for ((poll = 0; poll < seconds * 10; ++poll)); do
            if eval "$condition"; then
                return
            fi
            sleep 0.1
        done
    done
    cat log
    echo "\"$*\" never led to: $condition"
    exit 1
}

click() { xdotool mousemove "$1" "$2" click 1; }
paused_speed() { sed -n 's|^Paused at \([0-9]*\) km/h|\1|p' log | tail -1; }

start_game --quality low --seed 1
await "Loaded the scene City"
xdotool mousemove 320 20 keydown w
await "The race is on"

# Only the throttle takes the car to this speed. Escape pauses, and a click on CONTINUE resumes.
for ((pauses = 1; ; ++pauses)); do
    sleep "$pauses"
    insist "logged 'Paused at' $pauses" xdotool key Escape
    if (($(paused_speed) >= 80)); then
        break
    elif ((pauses == 15)); then
        cat log
        echo "the throttle's key does not speed the car up"
        exit 1
    fi
    insist "logged 'The race is on' $((pauses + 1))" click 320 138
    xdotool keyup w keydown w
done
xdotool keyup w
insist "logged 'Loaded the scene Menu'" click 320 258 # QUIT

# Escape declines the sign-in, and then asks whether to leave.
try_to_exit() {
    xdotool key Escape
    sleep "$seconds"
    click 385 215
}
insist "! kill -0 $game 2>/dev/null" try_to_exit
await_exit
if grep "^error" log; then
    exit 1
fi

# The profile was saved: the second start skips the first race.
start_game --quality low
await "Loaded the scene [CM]"
logged "Loaded the scene Menu"
kill "$game"
await_exit
