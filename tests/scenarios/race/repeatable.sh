# One seed and one script give the same race, drawn or not; another seed gives another.
run() {
    "$DRIVE" --size 160x90 "$@" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
race infinite City midnight two-way AudiR8
autopilot on
wait 12
print hash
END
}
plain=$(run)
test "$plain" = "$(run)"
test "$plain" = "$(run --draw --quality low)"
test "$plain" != "$(run --seed 2)"
