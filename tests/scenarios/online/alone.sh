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

# While the search holds the menu, failed or not, the settings' gear shows that it does nothing.
kill "$relay"
games=()
play offline <<END
$(to_search FordFiesta Random)
widgets
until text "FAILED, TRY AGAIN" within 12
wait 0.5
widgets
click @Next
until no text "FAILED" within 1
until text "FAILED, TRY AGAIN" within 12
click @Back
until menu.state == eScenerioOptionsSelection within 3
widgets
END
finish
test "$(grep -c '^@SettingsButton .* disabled$' offline.out)" = 2
test "$(grep -c '^@SettingsButton ' offline.out)" = 3
