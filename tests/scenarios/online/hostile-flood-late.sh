# A game that lies reports its car far behind the honest one, at 45 m/s for 28 s, and then sends its states fifty
# times a second, each as far on as the reach grows for one state heard, so that its car covers the last 1,800 m in
# under 3 s of real time; and then claims one time after another, from 36 s to 42 s. Its clock ran all the while that
# its first states took to come, and then at least as long as the rest of the way takes at the top speed, which is
# more than any of those claims: the honest game wins.
source "$SCENARIOS/common/online.sh"
claims=()
for claim in 36 37 38 39 40 41 42; do
    claims+=("send finish $claim")
done
hostile_lies 6215 3000 'drive 28 45' 'every 0.02' 'drive 0.4 139' 'lead 0 550' 'drive 2.8 139' "${claims[@]}" \
    'drive 1 139' 'wait 3'
