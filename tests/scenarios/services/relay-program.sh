# The relay refuses a bad or taken address with one line, stops cleanly on SIGTERM, and links no graphics.
"$RELAY" --listen 127.0.0.1:0 >relay.log &
relay=$!
trap 'kill "$relay" 2>/dev/null || true' EXIT
timeout 20 bash -c 'until grep -q listening relay.log; do sleep 0.05; done'

for address in nonsense 127.0.0.1:70000 "$(awk '/listening/ { print $NF }' relay.log)"; do
    if timeout 20 "$RELAY" --listen "$address" 2>error.txt; then
        echo "the relay accepted $address"
        exit 1
    fi
    [[ $(wc -l <error.txt) == 1 ]]
done

kill -TERM "$relay"
wait "$relay"
grep -q stopped relay.log
[[ $(ldd "$RELAY" | grep -ciE 'SDL|GL|cairo|openal') == 0 ]]
