#!/bin/bash
# Two fingers on the scene zoom the garage's camera: apart brings it closer, together takes it back, and neither
# spins the car. The next visit starts from the garage's own view.
source "$SCENARIOS/garage/common/garage.sh"

# pinch FROM TO: two fingers about the middle of the scene, from FROM pixels apart to TO, in four steps.
pinch() {
    local left=640 step=$((($2 - $1) / 8)) apart=$(($1 / 2))
    echo "press $((left - apart)) 380 0"
    echo "press $((left + apart)) 380 1"
    for i in 1 2 3 4; do
        echo "move $((left - apart - i * step)) 380 0"
        echo "move $((left + apart + i * step)) 380 1"
    done
    echo "release $((left - apart - 4 * step)) 380 0"
    echo "release $((left + apart + 4 * step)) 380 1"
    echo 'wait 1'
}

readings=$(in_garage <<SCRIPT
print garage.camera.heading
print garage.camera.distance
$(pinch 160 240)
print garage.camera.heading
print garage.camera.distance
$(pinch 160 1000)
print garage.camera.distance
$(pinch 480 80)
print garage.camera.distance
$(repeat 3 "$(pinch 480 80)")
print garage.camera.distance
click @Back
until menu.state == eMainMenu within 3
$OPEN_GARAGE
print garage.camera.distance
SCRIPT
)
# Heading and distance; then the car barely turned; closer, closer still but no nearer than 85 %, further, no
# further than 120 %, and the garage's own distance again.
echo $readings | awk '{ print; turned = ($3 - $1 + 540) % 360 - 180
                         exit !(turned < 10 && turned > -10 && $4 < $2 && $5 < $4 && $5 >= 0.85 * $2 - 0.01 &&
                                $6 > $5 && $7 > $2 && $7 <= 1.2 * $2 + 0.01 && $8 == $2) }'
