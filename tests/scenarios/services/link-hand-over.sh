# A link that is opened while the game runs on that profile goes to the running game.
"$DRIVE" --profile player --realtime - <<'SCRIPT' &
scene Empty
until invite.room == 4242
SCRIPT
running=$!
trap 'kill "$running" 2>/dev/null || true' EXIT
timeout 20 bash -c 'until [[ -S player/links.socket ]]; do sleep 0.05; done'

"$GAME" --profile player 'vortaxa://invite/?ROOMID=4242'
wait "$running"
