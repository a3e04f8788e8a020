# Killed at random moments while buying and racing, the game starts again with every car paid for and none paid in vain.
declare -A price=([VWScirocco]=14000 [MiniCooper]=22000 [HondaCrx]=25000 [VWAmarok]=25000)
cars=(VWScirocco MiniCooper HondaCrx VWAmarok)
{
    cat "$SCENARIOS/common/to-menu.drive"
    printf '%s\n' 'click @GarageButton' 'wait 1' 'print scene'
    for _ in "${cars[@]}"; do
        printf '%s\n' 'click @NextCar' 'wait 0.8' 'click @BuyCar'
    done
    printf '%s\n' 'go-home' 'race free Highway morning one-way' 'wait 60'
} >shopping.drive

RANDOM=1
for round in {1..12}; do
    (
        "$DRIVE" --profile "p$round" - <<<'set player.Cash 100000'
        "$DRIVE" --profile "p$round" --realtime shopping.drive >"p$round.out" &
        timeout 60 bash -c "until [[ -s p$round.out ]]; do sleep 0.05; done"
        sleep "$((round / 2)).$((RANDOM % 10))"
        kill -KILL $!
        wait $! 2>/dev/null || true

        { cat "$SCENARIOS/common/to-menu.drive"; printf 'print vehicle.%s.Owned\n' "${cars[@]}"; echo 'print player.Cash'; } |
            "$DRIVE" --profile "p$round" - >"p$round.state"
    ) &
    rounds+=($!)
done

bought=0
for round in {1..12}; do
    wait "${rounds[round - 1]}"
    mapfile -t state <"p$round.state"
    left=100000
    for i in "${!cars[@]}"; do
        [[ ${state[i]} == false ]] || { left=$((left - ${price[${cars[i]}]})); bought=$((bought + 1)); }
    done
    test "${state[4]}" = "$left"
done
test "$bought" -gt 0
