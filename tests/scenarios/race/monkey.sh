# Random input in each mode, with crashes thrown in, never leaves the race at odds with its HUD or without a way home.
round() {
    cat <<END
race $1
until race.state != eNothing
$2
monkey 8
go-home
END
}
for seed in ${SEEDS:-1 2 3}; do
    "$DRIVE" --seed "$seed" --setting ads.interstitial_id=house - <<END
set player.SessionCount 5
set player.AutomaticThrottle true
set player.ExtraLife true
$(cat "$SCENARIOS/common/to-menu.drive")
watch-race
wait 130
$(round 'free City midnight two-way' '')
$(round 'infinite Desert evening two-way' $'until race.state == eRacing\nprovoke crash')
$(round 'time Highway morning one-way' $'until race.state == eRacing\nprovoke crash')
$(round 'career "LEVEL 8"' 'until race.timeLeft < 0.5 within 90')
$(round 'career "LEVEL 1" AudiTTRS' $'autopilot on\nuntil result.mission > 0 within 120\nautopilot off')
expect player.Gold >= 0
END
done
