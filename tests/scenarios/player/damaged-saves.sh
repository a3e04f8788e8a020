# Every kind of damage to the save leaves the player's progress whole, and its good copy holding it after the exit: a
# sound database of something else, the game's table emptied, or a file that looks like the save without being the
# game's, is repaired from the copy as random bytes are; a save that cannot be repaired in place (a folder in its
# place, or damage on a read-only profile) is played from the copy, the player is told once that progress cannot be
# saved, and the changes stay in memory.
"$DRIVE" --profile made "$SCENARIOS/common/progress.drive"
test -f made/preferences.good.db

progress='expect player.Cash == 86019
expect vehicle.AudiR8.Owned == true'
# The copy alone must still give the progress.
copyHolds() {
    rm -rf copy
    mkdir copy
    cp "$1/preferences.good.db" copy/
    "$DRIVE" --profile copy - <<<"$progress" 2>/dev/null || { echo "the copy lost the progress after $2"; exit 1; }
}

shape='CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID'
# Files that look like the save and hold no game: the game's table with a stranger's row, with the mark of every save
# beside it, the game's own keys with values of a kind that it never writes, with plain words, or with random texts
# beside a sound mark, keys that are not text, and tables of another shape.
# Beside the game's table, anything that could act on what the game writes or reads is damage too, and never travels to
# the copy: a trigger that forgets each change, one that takes the cash away, one that refuses every write, an
# index, a view; and a file that keeps its changes in a log beside it, or its text in UTF-16. So is a value in the
# cipher's form that does not decipher to what the game writes there: a stage's name as the cash.
for damage in foreign emptied stranger marked blobs nulls words random numbered strict forgetting poorer refusing \
    indexed view logged utf16 named; do
    rm -rf profile
    cp -r made profile
    case $damage in
    blobs) sqlite3 profile/preferences.db 'UPDATE preferences SET value = CAST(value AS BLOB)' ;;
    nulls) sqlite3 profile/preferences.db "UPDATE preferences SET value = NULL WHERE key = 'ukzbyt16'" ;;
    words) sqlite3 profile/preferences.db "UPDATE preferences SET value = 'bar'" ;;
    random) sqlite3 profile/preferences.db "UPDATE preferences SET value = hex(randomblob(length(value) / 2 + 1))
        WHERE key != 'prtrtmd2'" ;;
    forgetting) sqlite3 profile/preferences.db "CREATE TRIGGER forget AFTER INSERT ON preferences BEGIN
        DELETE FROM preferences WHERE key = NEW.key; END" ;;
    poorer) sqlite3 profile/preferences.db "CREATE TRIGGER poorer AFTER INSERT ON preferences BEGIN
        DELETE FROM preferences WHERE key = 'ukzbyt16'; END" ;;
    refusing) sqlite3 profile/preferences.db "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN
        SELECT RAISE(ABORT, 'refused'); END" ;;
    indexed) sqlite3 profile/preferences.db 'CREATE INDEX byvalue ON preferences (value)' ;;
    view) sqlite3 profile/preferences.db 'CREATE VIEW cash AS SELECT value FROM preferences' ;;
    logged) sqlite3 profile/preferences.db 'PRAGMA journal_mode = WAL' >/dev/null ;;
    named) sqlite3 profile/preferences.db "UPDATE preferences SET value = (SELECT value FROM preferences
        WHERE key = '5w47xqjm1') WHERE key = 'ukzbyt16'" ;;
    *) rm profile/preferences.db ;;
    esac
    case $damage in
    foreign) sqlite3 profile/preferences.db "CREATE TABLE notes (text); INSERT INTO notes VALUES ('a list')" ;;
    emptied) sqlite3 profile/preferences.db "$shape" ;;
    stranger) sqlite3 profile/preferences.db "$shape; INSERT INTO preferences VALUES ('foo', 'bar')" ;;
    marked) sqlite3 profile/preferences.db "$shape; INSERT INTO preferences VALUES ('prtrtmd2', 'bar'), ('foo', 'bar')" ;;
    numbered)
        sqlite3 profile/preferences.db "ATTACH 'made/preferences.db' AS made;
            CREATE TABLE preferences (key INTEGER PRIMARY KEY, value);
            INSERT INTO preferences SELECT NULL, value FROM made.preferences"
        ;;
    strict)
        sqlite3 profile/preferences.db "ATTACH 'made/preferences.db' AS made;
            CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT) STRICT, WITHOUT ROWID;
            INSERT INTO preferences SELECT * FROM made.preferences"
        ;;
    utf16)
        { echo "PRAGMA encoding = 'UTF-16le';" && sqlite3 made/preferences.db .dump; } | sqlite3 profile/preferences.db
        ;;
    esac
    "$DRIVE" --profile profile - <<<"$progress
set player.Gold 77
wait 1" 2>/dev/null || { echo "a $damage save lost the progress"; exit 1; }
    "$DRIVE" --profile profile - <<<"$progress
expect player.Gold == 77"
    test -f profile/preferences.damaged-1.db
    test "$(sqlite3 profile/preferences.good.db 'SELECT type, name FROM sqlite_schema; PRAGMA journal_mode')" = \
        "table|preferences
delete" || { echo "the copy carries what a $damage save held"; exit 1; }
    copyHolds profile "a $damage save"
done

# A log of changes beside the save is never the game's, which keeps its changes in place: the database would play it
# into the save, here to take the cash away. It is moved aside, and the save read as it stands.
rm -rf profile logger
cp -r made profile
cp -r made logger
printf "PRAGMA journal_mode = WAL;\nDELETE FROM preferences WHERE key = 'ukzbyt16';\n.shell cp logger/preferences.db-wal profile/\n" |
    sqlite3 logger/preferences.db >/dev/null
test -f profile/preferences.db-wal
"$DRIVE" --profile profile - <<<"$progress
set player.Gold 77
wait 1" 2>/dev/null || { echo "a log beside the save took the progress"; exit 1; }
"$DRIVE" --profile profile - <<<"$progress
expect player.Gold == 77"
test -f profile/preferences.db-wal.odd

# Damaged files kept aside are numbered on past the largest number that one may bear, and the newest three stay.
rm -rf profile
cp -r made profile
echo earlier >profile/preferences.damaged-2147483647.db
for damage in 1 2 3 4 5; do
    head -c 16384 /dev/zero | tr '\0' "$damage" >profile/preferences.db
    "$DRIVE" --profile profile - <<<"$progress" 2>/dev/null || { echo "damage $damage lost the progress"; exit 1; }
done
kept=$(cd profile && ls preferences.damaged-* | sort -t- -k2 -n | xargs -n1 head -c 1 | tr -d '\n')
test "$kept" = 345 || { echo "kept $(ls profile)"; exit 1; }

# A profile that an earlier build wrote is the game's, beside its copy as well as alone.
rm -rf stored
mkdir stored
cp "$SCENARIOS/../player/stored-profile.db" stored/preferences.db
cp stored/preferences.db stored/preferences.good.db
"$DRIVE" --profile stored - <<<'expect player.Cash == 26000
expect vehicle.VWScirocco.Owned == true
wait 1' 2>&1 | { ! grep .; } || { echo "an earlier build's profile was taken for damage"; exit 1; }
if ls stored/preferences.damaged-* 2>/dev/null; then
    echo "an earlier build's profile was kept aside as damaged"
    exit 1
fi

# As root, the read-only profile is read by a player without the right to write it.
player=()
((EUID != 0)) || { player=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$PWD/home"); chmod 755 .; }
for damage in folder read-only; do
    rm -rf profile home
    mkdir home
    cp -r made profile
    case $damage in
    folder)
        rm profile/preferences.db
        mkdir profile/preferences.db
        ;;
    read-only)
        head -c 16384 /dev/zero | tr '\0' x >profile/preferences.db
        chmod -R a+rX,a-w profile
        ;;
    esac
    "${player[@]}" "$DRIVE" --profile profile - <<<"$progress
until text \"PROGRESS CANNOT BE SAVED\" within 5
wait 1
click \"OK\"
until no text \"PROGRESS CANNOT BE SAVED\" within 2
set player.Gold 77
race free Desert evening two-way
until race.state == eRacing
wait 0.5
click @Pause
until race.state == ePaused within 1
wait 0.7
click @Menu
until menu.state == eMainMenu
wait 3
expect no text \"PROGRESS CANNOT BE SAVED\"
expect player.Gold == 77
$progress" 2>/dev/null || { echo "a $damage save hid the progress, or told more than once"; exit 1; }
    cmp made/preferences.good.db profile/preferences.good.db
    chmod -R u+w profile
    copyHolds profile "a $damage save"
done
