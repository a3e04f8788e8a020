# A game killed at any step of repairing a damaged, missing, foreign or look-alike save, and of saving after it, keeps
# the profile: its cash and its bought car, and so does one killed as it judges a journal beside the save. So does one killed while it plays under another save.key, whose save and
# copy both fail the check, or after that with the key put back. The tests' fault library counts the calls that change the profile's files
# on every thread together, the save's own included, and kills the game at the chosen one, as a power cut would.
"$DRIVE" --profile made - <<'END'
set player.Cash 86019
set vehicle.AudiR8.Owned true
wait 1
END
cp -r made damaged
head -c 16384 /dev/zero | tr '\0' x >damaged/preferences.db
cp -r made missing
rm missing/preferences.db
cp -r made foreign
rm foreign/preferences.db
sqlite3 foreign/preferences.db 'CREATE TABLE notes (text); INSERT INTO notes VALUES ('"'"'not a saved game'"'"')'
# Files that look like the save without being the game's.
shape='CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID'
cp -r made stranger
rm stranger/preferences.db
sqlite3 stranger/preferences.db "$shape; INSERT INTO preferences VALUES ('foo', 'bar')"
cp -r made marked
rm marked/preferences.db
sqlite3 marked/preferences.db "$shape; INSERT INTO preferences VALUES ('prtrtmd2', 'bar'), ('foo', 'bar')"
cp -r made words
sqlite3 words/preferences.db "UPDATE preferences SET value = 'bar'"
cp -r made random
sqlite3 random/preferences.db "UPDATE preferences SET value = hex(randomblob(length(value) / 2 + 1)) WHERE key != 'prtrtmd2'"
cp -r made blobs
sqlite3 blobs/preferences.db 'UPDATE preferences SET value = CAST(value AS BLOB)'
cp -r made numbered
rm numbered/preferences.db
sqlite3 numbered/preferences.db "ATTACH 'made/preferences.db' AS made;
    CREATE TABLE preferences (key INTEGER PRIMARY KEY, value); INSERT INTO preferences SELECT NULL, value FROM made.preferences"
cp -r made strict
rm strict/preferences.db
sqlite3 strict/preferences.db "ATTACH 'made/preferences.db' AS made;
    CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER) STRICT; INSERT INTO preferences VALUES ('foo', 1)"
cp -r made trigger
sqlite3 trigger/preferences.db "CREATE TRIGGER forget AFTER INSERT ON preferences BEGIN
    DELETE FROM preferences WHERE key = NEW.key; END"
# A journal that SQLite would play into the save, making it keep its changes in a log beside it: its first page as it
# is, but for the two bytes that say so, and the sum over every 200th byte of it that the journal's reader checks.
cp -r made journaled
pageSize=$(od -An -tu1 -j16 -N2 made/preferences.db | awk '{print $1 * 256 + $2}')
pages=$(($(stat -c %s made/preferences.db) / pageSize))
be32() { printf '%08x' "$1" | sed 's/../\\x&/g' | xargs -0 printf; }
{
    printf '\xd9\xd5\x05\xf9\x20\xa1\x63\xd7'
    be32 1 && be32 0 && be32 "$pages" && be32 512 && be32 "$pageSize"
    head -c 484 /dev/zero
    be32 1
    head -c 18 made/preferences.db && printf '\x02\x02' && head -c "$pageSize" made/preferences.db | tail -c +21
    sum=0
    for ((at = pageSize - 200; at > 0; at -= 200)); do
        byte=$(od -An -tu1 -j$at -N1 made/preferences.db)
        ((at == 18 || at == 19)) && byte=2
        sum=$(((sum + byte) & 0xffffffff))
    done
    be32 "$sum"
} >journaled/preferences.db-journal
cp -r made rekeyed
cp -r made returned
"$DRIVE" --profile returned --setting save.key=other - <<<'wait 1' 2>/dev/null

play='set player.Gold 77
wait 1'
checks='print player.Cash
print vehicle.AudiR8.Owned'
kills=0
for start in damaged missing foreign stranger marked words random blobs numbered strict trigger journaled rekeyed returned; do
    options=()
    [[ $start != rekeyed ]] || options=(--setting save.key=other)
    for ((when = 1; ; when++)); do
        rm -rf profile calls
        cp -r "$start" profile
        status=0
        # A shell of its own tells of the kill, to no one.
        VORTAXA_FAULTS_FOLDER=profile VORTAXA_FAULTS_KILL_AT=$when VORTAXA_FAULTS_LOG=$PWD/calls \
            bash -c 'LD_PRELOAD=$0 "$@" || exit $?' "$BUILD/libvortaxa-faults.so" \
            "$DRIVE" "${options[@]}" --profile profile - <<<"$play" >/dev/null 2>&1 || status=$?
        # The start after the kill is the one that must find everything.
        test "$("$DRIVE" --profile profile - <<<"$checks" 2>/dev/null | tr '\n' ' ')" = "86019 true " ||
            { echo "killed at $(tail -1 calls) of a start on a $start save"; exit 1; }
        ((status == 137)) || break
        kills=$((kills + 1))
        [[ $(tail -1 calls) != *" other "* ]] || saveThreadKills=$((${saveThreadKills:-0} + 1))
    done
    echo "$start: $((when - 1)) kills, then $(wc -l <calls) calls unkilled"
done
echo "$kills kills, ${saveThreadKills:-0} of them on the save's thread"
test "$kills" -gt 60
test "${saveThreadKills:-0}" -gt 20
