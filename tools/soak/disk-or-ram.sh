#!/usr/bin/env bash
# Times an undrawn expert run with its save folder on the disk and on a RAM disk, in turns, and prints the
# medians and their ratio. Saving costs the game nothing it can feel if the ratio stays near 1.
#   tools/soak/disk-or-ram.sh [ROUNDS] [DISK_FOLDER]     (5 rounds; a fresh folder under the system's temp)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

rounds=${1:-5}
disk=${2:-$(mktemp -d)}
ram=$(mktemp -d /dev/shm/vorne-XXXXXX)
trap 'rm -rf "$ram"' EXIT
playtest=build/release/vorne-playtest

# Seconds that one whole run takes, from start to exit.
run() {
  local start end
  start=$(date +%s.%N)
  "$playtest" runs --bot expert --profile max --save-dir "$1" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

disk_times=() ram_times=()
for ((round = 1; round <= rounds; ++round)); do
  disk_times+=("$(run "$disk")")
  ram_times+=("$(run "$ram")")
  echo "{\"round\": $round, \"disk_s\": ${disk_times[-1]}, \"ram_s\": ${ram_times[-1]}}"
done
disk_median=$(printf '%s\n' "${disk_times[@]}" | median)
ram_median=$(printf '%s\n' "${ram_times[@]}" | median)
echo "{\"disk_median_s\": $disk_median, \"ram_median_s\": $ram_median," \
  "\"ratio\": $(awk -v a="$disk_median" -v b="$ram_median" 'BEGIN { printf "%.3f", a / b }')}"
