# When the time runs out, twenty seconds more cost 1, 3 and 5 gold. After that there is no offer.
buy() {
    cat <<END
until race.state == eBeforeGameOver within 100
until text "CONTINUE" within 1
wait 0.6
click @Continue
click @Continue
until race.state == eCountingForStart within 1
expect player.Gold == $1
expect race.timeLeft > 19.9
expect race.timeLeft <= 20
END
}
"$DRIVE" - <<END
$(cat "$SCENARIOS/common/to-menu.drive")
race time Highway morning one-way
$(buy 49)
$(buy 46)
$(buy 41)
until race.state == eRacing
until text "TIME IS UP!" within 19
expect player.Gold == 41
expect stats.NumberOfGamesPlayed == 1
END
