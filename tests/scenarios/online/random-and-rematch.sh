# A random search pairs two games. They see the same traffic and each other; the winner is paid once; they race again.
# In the rematch the leader gives up with Escape, which loses. Both start cards show both players' own figures.
source "$SCENARIOS/common/online.sh"
start_relay

meet() {
    cat <<END
$(to_search "$1" Random)
$(at_start_line)
expect opponent.car == $2
print card.player
print card.opponent
print traffic.layout
$(start_race)
END
}
rematch() {
    cat <<END
until race.state == eGameOver
print result.paid
print player.Cash
click @Rematch
$(at_start_line)
print card.player
print card.opponent
print traffic.layout
$(start_race)
END
}
play fast <<END
$(meet Ferrari488 AudiR8)
autopilot on
until text "YOU WIN" within 120
autopilot off
expect result.mission == 1500
expect opponent.z > 300
$(rematch)
wait 1
key press Escape
until text "YOU LOST" within 3
expect result.mission == -500
expect player.MultiplayerRaceWins == 1
wait 1
END
play slow <<END
$(meet AudiR8 Ferrari488)
until text "YOU LOST" within 120
expect result.mission == 0
expect opponent.z > 2900
$(rematch)
until text "LEFT RACE" within 15
until text "YOU WIN" within 3
END
finish

for name in fast slow; do
    { read -r own; read -r other; read -r first; read -r paid; read -r cash; read -r ownAgain; read -r otherAgain
      read -r second; } <$name.out
    test "$cash" = $((1000 + paid))
    [[ $first != 0-* ]]
    echo "$first $second" >$name.traffic
    # rating/wins/points: the rating is measured, and the same car has the same one in the rematch.
    [[ ${own%%/*} -gt 0 && ${own%%/*} = "${ownAgain%%/*}" ]]
    echo "$own $ownAgain" >$name.own
    echo "$other $otherAgain" >$name.other
done
diff fast.traffic slow.traffic
diff fast.own slow.other
diff slow.own fast.other
read -r before after <fast.own
wins() { echo "$1" | cut -d/ -f2; }
test "$(wins "$after")" = $(($(wins "$before") + 1))
