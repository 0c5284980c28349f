#!/usr/bin/env bash
# Takes the README's pictures of each room (docs/*.png) with the headless game.
# Usage: tools/docs/screenshots.sh   (after a release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=$root/build/release/app/taletown
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shoot() {  # scene, script, picture
    printf '%b' "$2" > "$data/script.txt"
    "$game" --headless --scene "$1" --data-dir "$data/$1" --script "$data/script.txt" --screenshot "$root/docs/$3" >/dev/null 2>&1
}
# The street at the market square: drag the view 23.8 units right, hold still, let go.
shoot 1 'down 0 1250 300\nmove 0 -336.7 300 20\nframes 10\nup 0\nframes 5\n' street.png
shoot 2 'frames 10\n' dwarf_house.png
# The witch's house by her potion shelf: drag the view 9.5 units left.
shoot 3 'down 0 200 300\nmove 0 833 300 20\nframes 10\nup 0\nframes 5\n' witch_house.png
# The bedroom of the dwarf house, its sleeper carried to the upper left bunk: drag the view 43.6
# units right (two drags), then carry him.
shoot 2 'frames 40\ndown 0 1190 560\nmove 0 90 560 20\nframes 5\nup 0\nframes 2\ndown 0 1190 560\nmove 0 90 560 20\nframes 5\nup 0\nframes 2\ndown 0 1345.3 560\nmove 0 538.7 560 20\nframes 5\nup 0\nframes 60\ndown 0 w:46.2 w:4.9\nframes 12\nmove 0 w:37.9 w:6.8 20\nframes 5\nup 0\nframes 120\n' bunks.png
# A guest eating the cheese held to her mouth, bite by bite.
shoot 2 'frames 40\ndown 0 w:1.45 w:3.39\nframes 12\nmove 0 w:-4.75 w:3.0 20\nframes 5\nup 0\nframes 8\n' eating.png
# The witch's cauldron bubbling and steaming: drag the view 20 units left.
shoot 3 'frames 2\ndown 0 100 560\nmove 0 1200 560 20\nframes 5\nup 0\nframes 2\ndown 0 457 560\nmove 0 690 560 20\nframes 5\nup 0\nframes 100\n' cauldron.png
printf 'frames 30\n' > "$data/logo.txt"
"$game" --headless --data-dir "$data/logo" --script "$data/logo.txt" --screenshot "$root/docs/logo.png" >/dev/null 2>&1
printf 'frames 550\n' > "$data/title.txt"
"$game" --headless --data-dir "$data/title" --script "$data/title.txt" --screenshot "$root/docs/title.png" >/dev/null 2>&1
echo "wrote docs/street.png docs/dwarf_house.png docs/witch_house.png docs/bunks.png docs/eating.png docs/cauldron.png docs/logo.png docs/title.png"
