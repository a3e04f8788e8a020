# The package installer names its groups, and fails, when it is given none or one that packages.txt lacks; it must not
# take that for every group.
install=$SCENARIOS/../../scripts/install-packages
for arguments in "" "toaster" "play test" "play checks"; do
    status=0
    # shellcheck disable=SC2086 # Each word is an argument of its own.
    "$install" $arguments >out 2>&1 || status=$?
    test "$status" -eq 2
    grep -q "^usage: scripts/install-packages GROUP   with a group of: play test checks$" out
done
