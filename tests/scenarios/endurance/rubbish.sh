# Whatever the saved values hold, the game can be played: first values of the right kind, then the ends of their
# ranges, then bytes of no kind.
play() {
    "$DRIVE" --profile "$@" - <<END
set player.TutorialShown true
set player.LogInDialogShown true
$(cat "$SCENARIOS/common/playable.drive")
END
}
for seed in {1..12}; do
    echo "seed $seed"
    "$DRIVE" --profile "spoilt$seed" --seed "$seed" - <<<"spoil 0.$((seed % 3 * 3 + 3))"
    play "spoilt$seed"
done

# Half of the values at the ends of their range, where arithmetic on them would overflow.
for seed in {13..16}; do
    echo "seed $seed"
    "$DRIVE" --profile "extreme$seed" --seed "$seed" - <<<"spoil 0.5 extremes"
    play "extreme$seed"
done

# Without a copy, which would take the place of such a file, the game plays what it holds.
for value in "'rubbish'" "randomblob(40)" -1 1e300 "substr(value, 2)"; do
    rm -f spoilt1/preferences.good.db
    sqlite3 spoilt1/preferences.db "UPDATE preferences SET value = $value"
    play spoilt1
done
