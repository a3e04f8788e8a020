# The runner's statuses and reports, and the lock on a profile.
expect() { # STATUS MESSAGE SCRIPT [OPTION...]
    local status=0
    printf '%b\n' "$3" | "$DRIVE" "${@:4}" - >out 2>&1 || status=$?
    if [[ $status != "$1" ]] || ! grep -qF -- "$2" out; then
        echo "expected status $1 and '$2', found $status and: $(cat out)"
        exit 1
    fi
}

expect 0 Entrence 'until scene == Entrence # a comment\nprint scene'
expect 1 '-:2: expected scene == Moon within 0.1 s, found Entrence' '\nuntil scene == Moon within 0.1'
expect 0 Entrence 'until scene == Moon or scene == Entrence within 5\nexpect text "No such label" or scene == Entrence\nprint scene'
expect 1 'expected scene == Moon or text No such label within 0.1 s, found Entrence or "' 'until scene == Moon or text "No such label" within 0.1'
expect 2 'conditions are joined by "or"' 'expect scene == Moon and scene == Entrence'
expect 2 'conditions are joined by "or"' 'expect scene == Moon or'
expect 2 '-:1: there is no command "fly"' 'fly'
expect 2 'there is no key "moon"' 'print moon'
expect 2 'expected a number' 'wait long'
expect 2 "there is no setting 'moon'" 'wait 0' --setting moon=1
expect 2 'expected a size' 'wait 0' --size big

mkdir held
exec 3<held
flock 3
expect 2 'another game is using the profile' 'wait 0' --profile held
