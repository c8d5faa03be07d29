#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, again and again, on one save folder, and checks after
# each kill that every sheet still deciphers with its rows in place and that the gold never went back.
# A soak to run by hand, not an everyday test:
#   tools/soak/kill-soak.sh [KILLS] [FOLDER]        (1000 kills; a fresh temporary folder)
# It plays on one core at a time; the counts go to the standard output, the first fault ends it non-zero.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

kills=${1:-1000}
folder=${2:-$(mktemp -d)}
playtest=build/release/vorne-playtest
key=$(printf %s "${VORNE_SAVE_KEY:-vorne-holds-his-ground-till-dawn}" | od -An -tx1 | tr -d ' \n')

# The plain text of a sheet, or nothing if it does not decipher.
plain() { tail -c +5 "$1" | openssl enc -d -aes-256-ecb -K "$key" 2>/dev/null; }

# Fails unless the sheet has its header and every row says where it belongs.
check_sheet() {
  plain "$1" | awk -F'\t' 'NR == 1 && $1 != "saveID" { exit 1 } NR > 1 && ($1 != NR - 2 || NF != 4) { exit 1 }
                           END { if (NR < 2) exit 1 }'
}

gold() { plain "$folder/RWSaveData.torvik" | awk -F'\t' '$1 == "1" { print $3 }'; }

taskset -c 0 "$playtest" runs --bot expert --count 1 --profile starter --save-dir "$folder" >/dev/null
last=$(gold)
echo "{\"folder\": \"$folder\", \"gold\": $last}"
kill=0
tries=0
while ((kill < kills)); do
  ((++tries))
  taskset -c $((tries % 2)) "$playtest" runs --bot expert --count 3 --save-dir "$folder" >/dev/null 2>&1 &
  game=$!
  sleep "$(awk -v seed="$tries" 'BEGIN { srand(seed); printf "%.3f", 0.3 + 2.7 * rand() }')"
  # A game that ended by itself before its moment was not killed, and does not count.
  kill -KILL "$game" 2>/dev/null && ((++kill))
  wait "$game" 2>/dev/null || true
  for sheet in "$folder"/RW*.torvik "$folder"/RW*.torvik.good; do
    [[ -e $sheet ]] || continue
    check_sheet "$sheet" || { echo "kill $kill left $sheet torn" >&2; exit 1; }
  done
  if compgen -G "$folder/*.damaged" >/dev/null; then
    echo "kill $kill: the game set a sheet aside" >&2
    exit 1
  fi
  now=$(gold)
  if ((now < last)); then
    echo "kill $kill: the gold went back from $last to $now" >&2
    exit 1
  fi
  last=$now
  ((tries % 50)) || echo "{\"tries\": $tries, \"kills\": $kill, \"gold\": $now}"
done
echo "{\"tries\": $tries, \"kills\": $kill, \"gold\": $last, \"faults\": 0}"
