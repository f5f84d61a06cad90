#!/usr/bin/env bash
# Builds Tavrelix and lets it play the practice game for real: the practice page in Chromium (or
# the game's own window with --window), and tavrelix beside it playing whole games with "Always
# play again" until the number asked for is reached. Prints each result as the game and tavrelix
# count it, and tavrelix's statistics next to the game's record, failing when they differ; saves
# pictures of the desktop in build/run/, and ends everything it started. Runs on $DISPLAY
# when there is one, otherwise on a private Xvfb with openbox.
#   ./run.sh [--games N] [--look-ahead N] [--window] [--skin NAME] [--keep] [--simulated]
#     --games N     games to play (default 3)
#     --look-ahead N  the look-ahead setting: 0 (default) the move search, 1-3 the deeper search
#     --window      the game's own window instead of the browser
#     --skin NAME   the game wears the skin practice/skins/NAME (default classic)
#     --keep        leave the windows open until Enter is pressed
#     --simulated   the earlier demo: the worker plays on a simulated desktop, faster than real
#                   time, then the move search meets a random player
set -euo pipefail
cd "$(dirname "$0")"

games=3
look_ahead=0
use_window=0
keep=0
simulated=0
skin=classic
while [ $# -gt 0 ]; do
    case "$1" in
    --games)
        [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: --games needs a number of games." >&2; exit 2; }
        games=$2
        shift 2
        ;;
    --look-ahead)
        [[ "${2:-}" =~ ^[0-9]{1,3}$ ]] || { echo "run.sh: --look-ahead needs a depth (0 for off)." >&2; exit 2; }
        look_ahead=$2
        shift 2
        ;;
    --window) use_window=1; shift ;;
    --skin)
        [[ "${2:-}" =~ ^[a-z0-9_-]+$ ]] && [ -f "practice/skins/$2/skin.txt" ] ||
            { echo "run.sh: --skin needs the name of a folder in practice/skins ($(ls practice/skins | tr '\n' ' '))." >&2; exit 2; }
        skin=$2
        shift 2
        ;;
    --keep) keep=1; shift ;;
    --simulated) simulated=1; shift ;;
    *) echo "run.sh: unknown option $1 (options: --games N, --look-ahead N, --window, --skin NAME, --keep, --simulated)." >&2; exit 2 ;;
    esac
done

source tools/install-deps.sh
tavrelix_install_deps

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $simulated -eq 1 ]; then
    cmake --build build/release -j "$(nproc)" --target play_practice practice_stats
    mkdir -p build/frames
    build/release/tools/play_practice 5 build/frames/last-frame.png
    build/release/tools/practice_stats
    exit 0
fi
cmake --build build/release -j "$(nproc)" --target tavrelix practice_page x11_test_window screenshot

out=build/run
rm -rf "$out"
mkdir -p "$out"
scratch=$(mktemp -d)
pids=()
fail() {
    echo "run.sh: $*" >&2
    exit 1
}
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.3
    done
}
alive() { kill -0 "$1" 2>/dev/null; }

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    echo "Playing on the display $DISPLAY."
else
    display=
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=:$n; break; }
    done
    [ -n "$display" ] || fail "no free display number for a private X server."
    Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY=$display
    wait_for 15 xdpyinfo || fail "the private X server did not start (see Xvfb's messages)."
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    echo "Playing on a private X server ($DISPLAY) with openbox."
fi

seed=$((RANDOM + 1))
record() { :; }
if [ $use_window -eq 1 ]; then
    build/release/tools/x11/x11_test_window --play --seed "$seed" --skin "practice/skins/$skin" --title "Tavrel Tiles - Practice" \
        --position 0 0 >"$scratch/game.out" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
    wait_for 15 grep -q '^ready' "$scratch/game.out" || fail "the practice window did not open."
    record() { grep '^record ' "$scratch/game.out" | tail -1 | cut -d' ' -f2- || true; }
else
    command -v chromium >/dev/null || fail "Chromium is not installed."
    build/release/tools/page/practice_page --seed "$seed" --skin "practice/skins/$skin" >"$scratch/page.out" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
    wait_for 10 grep -q '^practice page at' "$scratch/page.out" ||
        fail "the practice page did not start: $(cat "$scratch/page.out")"
    url=$(grep -o 'http://[^ ]*' "$scratch/page.out")
    sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox --test-type)
    chromium "${sandbox[@]}" --no-first-run --no-default-browser-check --disable-gpu \
        --user-data-dir="$scratch/chromium" --window-position=0,0 --window-size=1000,780 \
        "$url" >"$scratch/chromium.log" 2>&1 &
    browser_pid=$!
    pids+=($browser_pid)
    wait_for 60 xdotool search --onlyvisible --class chromium || fail "Chromium did not open its window."
    record() { curl -s --max-time 3 "${url}record" || true; }
fi

printf '[OPTIONS]\nAlwaysPlayAgain=1\nPlaySpeed=300\nnPredict=%d\n' "$look_ahead" >"$scratch/Tavrel.ini"
build/release/program/linux/tavrelix --settings "$scratch/Tavrel.ini" --report \
    >"$scratch/tavrelix.out" 2>"$scratch/tavrelix.log" &
tavrelix_pid=$!
pids+=($tavrelix_pid)
wait_for 30 xdotool search --onlyvisible --name '^Tavrelix$' || fail "tavrelix did not open its window."
window=$(xdotool search --onlyvisible --name '^Tavrelix$' | head -1)
xdotool windowmove "$window" 1010 0
sleep 2
build/release/tools/x11/screenshot "$out/before.png"
# The Autoplay button, in the window's client area (below the menu bar).
xdotool mousemove --window "$window" 165 266 click 1
echo "tavrelix plays $games games (seed $seed, skin $skin, look-ahead $look_ahead)."
[ "$skin" = classic ] || echo "Tavrelix's built-in pictures are cut from the classic skin: it does not recognise the game in the $skin skin until it has learned that skin's pictures."

field() { sed -n "s/.*\"$1\":\(\[[^]]*\]\|[^,}]*\).*/\1/p"; }
# What tavrelix --report wrote: its results in order, and its latest statistics.
counted() { grep -E '^results? ' "$scratch/tavrelix.out" | sed 's/^result /1 /; s/^results //' || true; }
figures() { grep '^statistics ' "$scratch/tavrelix.out" | tail -1 | cut -d' ' -f2- || true; }
# The n-th result tavrelix counted, "?" when it counted several games at once or none yet.
counted_result() {
    counted | awk -v n="$1" '{ for (i = 0; i < $1; i++) { k++; if (k == n) print ($1 == 1 ? $2 : "?") } }'
}
reported=0
end=$((SECONDS + 300))
while :; do
    alive "$tavrelix_pid" || fail "tavrelix ended during play (see $out/tavrelix.log)."
    alive "$game_pid" || fail "the practice game ended during play."
    [ -z "${browser_pid:-}" ] || alive "$browser_pid" || fail "Chromium ended during play."
    json=$(record)
    done_games=$(echo "$json" | field games)
    done_games=${done_games:-0}
    results=$(echo "$json" | field results | tr -d '[]' | tr ',' ' ')
    tavrelix_games=$(figures | sed -n 's/^Games: \([0-9]*\).*/\1/p')
    tavrelix_games=${tavrelix_games:-0}
    while [ "$reported" -lt "$done_games" ] && [ "$reported" -lt "$tavrelix_games" ] &&
        [ "$reported" -lt "$games" ]; do
        reported=$((reported + 1))
        echo "game $reported: $(echo "$results" | cut -d' ' -f"$reported") in the game's record," \
            "$(counted_result "$reported") counted by tavrelix"
    done
    [ "$reported" -lt "$games" ] || break
    [ $SECONDS -lt $end ] ||
        fail "only $done_games of $games games were played (tavrelix counted $tavrelix_games) within 5 minutes."
    sleep 1
done
json=$(record)
mine=$(figures)
build/release/tools/x11/screenshot "$out/after.png"
cp "$scratch/tavrelix.log" "$scratch/tavrelix.out" "$out/" 2>/dev/null || true
# The game's figures over the games tavrelix has counted.
first=$(echo "$json" | field results | tr -d '[]' | tr ',' '\n' | head -n "$games")
theirs="Games: $games  Tokens: $(echo "$first" | awk '{ s += $1 } END { print s + 0 }')  Best: $(echo "$first" | sort -n | tail -1)"
echo
echo "The game's record: $theirs; $(echo "$json" | field picks) picks ($(echo "$json" | field refusedPicks) refused)," \
    "$(echo "$json" | field buttonPresses) button presses ($(echo "$json" | field missedPresses) missed)."
echo "Tavrelix's statistics: $mine."
echo "From a change of the picture to tavrelix's next click: median $(echo "$json" | field reactionMedianMs) ms," \
    "worst $(echo "$json" | field reactionWorstMs) ms, over $(echo "$json" | field reactions) clicks."
echo "Pictures of the desktop: $out/before.png and $out/after.png."
[ "$mine" = "$theirs" ] || fail "tavrelix's statistics ($mine) differ from the game's record ($theirs)."
if [ $keep -eq 1 ]; then
    read -r -p "Press Enter to close the windows. " _ || true
fi
