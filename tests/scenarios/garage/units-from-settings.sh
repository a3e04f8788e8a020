# Units chosen on the settings page, opened over the garage, show in the garage's figures at once, and so does the
# way back.
source "$SCENARIOS/garage/common/garage.sh"

# After each "TOP SPEED :": the figure and its unit; after each acceleration caption: its range.
readings=$(in_garage <<'SCRIPT' | awk '/^TOP SPEED/ { getline speed; getline unit; print speed, unit } /^ACCELERATION/ { print $2 }'
wait 1.5
texts
click @SettingsButton
until menu.state == eSettings
click @Units
wait 0.3
click "MPH"
wait 0.3
key press Escape
until menu.state == eGarage within 3
texts
click @SettingsButton
until menu.state == eSettings
click @Units
wait 0.3
click "KMH"
wait 0.3
key press Escape
until menu.state == eGarage within 3
texts
SCRIPT
)
echo "$readings"
# Three times the range and the top speed: in km/h, in mph, in km/h again.
awk 'NR % 2 == 1 { range[++n] = $0 } NR % 2 == 0 { speed[n] = $1; unit[n] = $2 } END {
    exit !(n == 3 && range[1] == "(50" && unit[1] == "KMH" && range[2] == "(30" && unit[2] == "MPH" &&
           range[3] == "(50" && unit[3] == "KMH" && speed[3] == speed[1] &&
           speed[2] > 0 && (speed[2] - speed[1] / 1.6) ^ 2 <= 1)
}' <<<"$readings"
