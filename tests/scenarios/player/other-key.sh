# Another save.key cannot read the save, so the game plays a new one beside it; the key put back brings the progress
# back whole. No file that held the game is removed in between, by runs under two other keys; and after five damages in
# a row, the newest file kept aside that the game can read still stands.
"$DRIVE" --profile profile "$SCENARIOS/common/progress.drive"
held=$(md5sum profile/preferences.db profile/preferences.good.db | cut -d' ' -f1 | sort -u)
stillHeld() {
    local sums
    sums=$(md5sum profile/preferences*.db)
    for sum in $held; do
        [[ $sums == *"$sum "* ]] || { echo "$1: a file that held the game is gone"; exit 1; }
    done
}
# A second run under the same other key plays the game of the first.
last=
for key in other other another; do
    cash=1000
    [[ $key != "$last" ]] || cash=5000
    last=$key
    "$DRIVE" --profile profile --setting save.key=$key - <<END 2>/dev/null || { echo "under $key: not its game"; exit 1; }
expect player.Cash == $cash
expect vehicle.AudiR8.Owned == false
set player.Cash 5000
wait 1
END
    stillHeld "under the key $key"
done
progress='expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true'
"$DRIVE" --profile profile - <<<"$progress
set player.Gold 77
wait 1" 2>/dev/null || { echo "the key put back did not bring the progress back"; exit 1; }
stillHeld "the key put back"
# The other keys' games stay too, for their keys to read.
"$DRIVE" --profile profile --setting save.key=another - <<<'expect player.Cash == 5000' 2>/dev/null ||
    { echo "the other key's game is gone"; exit 1; }
"$DRIVE" --profile profile - <<<"$progress
expect player.Gold == 77" 2>/dev/null || { echo "the key put back a second time lost the progress"; exit 1; }

for damage in 1 2 3 4 5; do
    head -c 16384 /dev/zero | tr '\0' "$damage" >profile/preferences.db
    "$DRIVE" --profile profile - <<<"$progress
expect player.Gold == 77" 2>/dev/null || { echo "damage $damage lost the progress"; exit 1; }
done
# With the save and its copy both gone bad after them, the newest file kept aside that the game can read, which holds
# the gold, takes their place.
head -c 16384 /dev/zero | tr '\0' x | tee profile/preferences.db >profile/preferences.good.db
"$DRIVE" --profile profile - <<<"$progress
expect player.Gold == 77" 2>/dev/null || { echo "the newest save kept aside did not take the place"; exit 1; }
