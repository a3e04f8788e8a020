# A random search falls back from its car's class to lower ones, each tried for 2 s less than the one before; a second
# search in the same menu starts where the first left off, so a fast car alone finds the open room at once.
source "$SCENARIOS/common/online.sh"
start_relay

play fast <<END
$(to_search Ferrari488 Random)
# Classes 4 to 1 take 8, 6, 4 and 2 s; then the search is in the open room.
wait 21
key press Escape
until menu.state == eScenerioOptionsSelection within 1
print menu.state
wait 4
click @Next
until text "VS" within 6
wait 1
END

timeout 60 bash -c 'until [[ -s fast.out ]]; do sleep 0.1; done'
play slow <<END
$(to_search FordFiesta Random)
until text "VS" within 20
wait 1
END
finish
