#!/usr/bin/env bash
# Installs whichever are missing of the Debian packages below and of those given as arguments. ./play and ./test
# call it.
set -euo pipefail

packages=(
  # Building
  g++ cmake ninja-build pkg-config ccache mold clang-format
  # The game's libraries
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libicu-dev libopenal-dev libvorbis-dev libphysfs-dev
  openssl libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libcsv-dev libfmt-dev libspdlog-dev libcli11-dev
  libglm-dev libgtest-dev libgmock-dev
  # OpenGL, with or without a graphics card or a display
  libgl1 libegl1 libgles2 libegl-mesa0 libgl1-mesa-dri
  # Baking pictures and fonts
  librsvg2-dev libpugixml-dev libstb-dev libharfbuzz-bin fonts-noto-core fonts-noto-cjk
  # Baking sound
  sox libsox-fmt-base espeak-ng abcmidi fluidsynth musescore-general-soundfont-small zip
  "$@"
)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system, so nothing is installed for you. See the list in tools/setup.sh." >&2
  exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Please install these packages as root, then try again: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

# The package manager's own words go to a log, named when something fails.
log=build/setup.log
log_file=$(dirname "$(readlink -f "$0")")/../$log
mkdir -p "$(dirname "$log_file")"
: >"$log_file"

# "1 package", "3 packages"
counted() { if (($1 == 1)); then echo "1 package"; else echo "$1 packages"; fi; }

names=${missing[*]:0:5}
((${#missing[@]} <= 5)) || names+=" and $((${#missing[@]} - 5)) more"
echo "Installing $(counted ${#missing[@]}) ($names). This can take minutes; apt-get's output goes to $log."
"${as_root[@]}" apt-get update -qq >>"$log_file" 2>&1 ||
  echo "The package lists could not be refreshed (see $log); trying the old ones." >&2
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}" >>"$log_file" 2>&1; then
  echo "The packages could not be installed. The end of $log:" >&2
  tail -n 12 "$log_file" >&2
  exit 1
fi
echo "Installed $(counted "$(grep -c '^Setting up ' "$log_file" || true)"), counting what they need."
