# A frame's work never walks the scene to find something, in the game or in the runner: not on the menu or in the
# garage, not in a race offline, drawn or not, nor on its result, and not in one online. Whatever is looked up is
# looked up once and kept; a few look-ups for what first happens in a race, as its first skid, are all that the frames
# of some seconds may make.
source "$SCENARIOS/common/online.sh"

# searches NAME OPTION... runs the script on standard input, then a few seconds more, and fails if they searched more
# than that.
searches() {
    "$DRIVE" "${@:2}" - >"$1.out" <<END
$(cat)
wait 0.5
print scene.searches
wait ${SECONDS_MEASURED:-6}
print scene.searches
END
    local before after
    before=$(tail -2 "$1.out" | head -1)
    after=$(tail -1 "$1.out")
    if ((after - before > 2)); then
        echo "$1: $((after - before)) searches of the scene in the frames of ${SECONDS_MEASURED:-6} s" >&2
        return 1
    fi
}

menu=$(cat "$SCENARIOS/common/to-menu.drive")
race() {
    printf '%s\n' "$menu" "race $*" 'until race.state == eRacing' 'autopilot on'
}

status=0
searches menu <<<"$menu" || status=1
printf '%s\n' "$menu" 'wait 0.6' 'click @GarageButton' 'until menu.state == eGarage within 3' | searches garage || status=1
race time City midnight two-way AudiR8 | searches offline || status=1
race career '"LEVEL 5"' AudiR8 | searches career || status=1
searches result <<<'career "LEVEL 5"' || status=1
race free Desert evening one-way | SECONDS_MEASURED=2 searches drawn --draw --quality low || status=1
searches online --switch SimulationEnabled=true <<END || status=1
$(to_search FordFiesta Random)
$(at_start_line)
$(start_race)
autopilot on
END
exit $status
