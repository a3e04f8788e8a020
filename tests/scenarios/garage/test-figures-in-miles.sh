# The garage's test figures in miles follow those in kilometres, and an engine upgrade leaves both braking figures be.
source "$SCENARIOS/garage/common/garage.sh"

# figures UNITS [LINE...]: the first car's acceleration and braking figures, in kilometres (0) or miles (1).
figures() {
    in_garage <<SCRIPT | awk '/^ACCELERATION/ { getline; acc = $1 } /^BRAKING/ { getline; brake = $1 } END { print acc, brake }'
set player.Units $1
set player.Cash 100000
${*:2}
wait 1
texts
SCRIPT
}

upgrades=$(repeat 7 'click @UpgradeEngine')
read -r acc brake <<<"$(figures 0)"
read -r accMil brakeMil <<<"$(figures 1)"
read -r _ upgradedBrake <<<"$(figures 0 "$upgrades")"
read -r _ upgradedBrakeMil <<<"$(figures 1 "$upgrades")"
echo "km/h $acc s $brake s, upgraded $upgradedBrake s; mph $accMil s $brakeMil s, upgraded $upgradedBrakeMil s"
# From 95 to 30 mph is from 152 to 48 km/h: 4 % more speed to lose than from 150 to 50, at the same deceleration.
awk -v a="$acc" -v b="$brake" -v am="$accMil" -v bm="$brakeMil" -v ub="$upgradedBrake" -v ubm="$upgradedBrakeMil" 'BEGIN {
    d = bm - b * 1.04
    exit !(a > 0 && am > a && am < a * 1.1 && d < 0.02 && d > -0.02 && ub == b && ubm == bm)
}'
