# A lone search falls back through the car tiers, one room for each. With no relay it fails, and can be tried again.
source "$SCENARIOS/common/online.sh"
start_relay
play lone <<END
$(to_search BMW_e39 Random)
wait 17
expect menu.state == eMultiplayerSearching
expect no text "FAILED"
END
finish
test "$(grep -c created relay.log)" = 3

kill "$relay"
games=()
play offline <<END
$(to_search FordFiesta Random)
until text "FAILED, TRY AGAIN" within 12
wait 0.5
click @Next
until no text "FAILED" within 1
until text "FAILED, TRY AGAIN" within 12
END
finish
