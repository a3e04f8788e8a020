# After 500 km the car is still on a road that reaches ahead, near the origin, with every figure a number.
[[ $BUILD != *sanitize ]] && metres=500000 || metres=20000
"$DRIVE" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
race free Highway evening one-way Ferrari488
autopilot on
until car.distance > $metres within 20000
expect car.z > -220
expect car.z < 220
expect car.x > -7
expect car.x < 7
expect car.speed >= 0
expect race.score > 0
expect road.ahead > 690
expect traffic.onRoad > 5
END
