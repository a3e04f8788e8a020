# A profile whose save would have a path longer than the database takes is refused at the start, in one line; one
# just within it keeps the progress.
"$DRIVE" --profile made "$SCENARIOS/common/progress.drive"
base=$PWD
# The profile folder whose save's journal, "/preferences.db-journal" inside it, has a path of $1 bytes.
folderFor() {
    local folder=$base left=$(($1 - ${#base} - 23)) part
    while ((left > 0)); do
        part=$((left > 150 ? 100 : left - 1))
        folder+=/$(printf "%${part}s" | tr ' ' d)
        left=$((left - part - 1))
    done
    echo "$folder"
}
within=$(folderFor 512)
beyond=$(folderFor 513)
test $((${#within} + 23)) = 512
mkdir -p "$within" "$beyond"
cp made/* "$within"
cp made/* "$beyond"
"$DRIVE" --profile "$within" - <<'END'
expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true
set player.Gold 77
wait 1
END
"$DRIVE" --profile "$within" - <<<'expect player.Gold == 77'

status=0
told=$("$DRIVE" --profile "$beyond" - <<<'wait 1' 2>&1) || status=$?
((status != 0)) || { echo "a profile beyond the limit was played: $told"; exit 1; }
test "$(wc -l <<<"$told")" = 1
grep -q "at most 512 can be used" <<<"$told" || { echo "not told: $told"; exit 1; }
cmp made/preferences.db "$beyond/preferences.db"
