# A random search that meets a game which speaks once and never sends its set-up fails when the search's time is up,
# as a search that finds nobody does.
source "$SCENARIOS/common/online.sh"
start_relay
liar=("$HOSTILE" --relay "127.0.0.1:$port")
"${liar[@]}" - >liar.out <<END &
search
await-opponent 60
send version
wait 30
END

play honest --search 20 <<END
$(to_search FordFiesta Random)
wait 10
expect text "SEARCHING OPPONENTS"
until text "FAILED, TRY AGAIN" within 12
END
finish
grep -q "opponent in the room" liar.out
