# The benchmark says how to call it when asked, or when given what it does not know, and then measures nothing.
bench=$SCENARIOS/../../scripts/bench
for arguments in "--help 0" "-h 0" "--fast 2" "build 2"; do
    read -r option wanted <<<"$arguments"
    status=0
    timeout 10 "$bench" "$option" >out 2>&1 || status=$?
    test "$status" -eq "$wanted" || { echo "$option: status $status, and: $(head -5 out)" >&2; exit 1; }
    test "$(wc -l <out)" -eq 1
    grep -q '^usage: scripts/bench \[--build\]' out
done
