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
for damage in foreign emptied stranger marked blobs nulls words random numbered strict; do
    rm -rf profile
    cp -r made profile
    case $damage in
    blobs) sqlite3 profile/preferences.db 'UPDATE preferences SET value = CAST(value AS BLOB)' ;;
    nulls) sqlite3 profile/preferences.db "UPDATE preferences SET value = NULL WHERE key = 'ukzbyt16'" ;;
    words) sqlite3 profile/preferences.db "UPDATE preferences SET value = 'bar'" ;;
    random) sqlite3 profile/preferences.db "UPDATE preferences SET value = hex(randomblob(length(value) / 2 + 1))
        WHERE key != 'prtrtmd2'" ;;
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
    esac
    "$DRIVE" --profile profile - <<<"$progress
set player.Gold 77
wait 1" 2>/dev/null || { echo "a $damage save lost the progress"; exit 1; }
    "$DRIVE" --profile profile - <<<"$progress
expect player.Gold == 77"
    test -f profile/preferences.damaged-1.db
    copyHolds profile "a $damage save"
done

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
! ls stored/preferences.damaged-* 2>/dev/null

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
