# A code brings two friends together. When the relay dies under their race, neither wins.
source "$SCENARIOS/common/online.sh"
start_relay
for name in anna ben; do
    play $name <<END
$(to_friend FordFiesta 4271)
$(at_start_line)
$(start_race)
print race.state
until text "CANCELLED" within 25
expect result.mission == 0
expect player.MultiplayerRaceWins == 0
END
done
timeout 60 bash -c 'until [[ -s anna.out && -s ben.out ]]; do sleep 0.1; done'
kill -KILL "$relay"
finish
