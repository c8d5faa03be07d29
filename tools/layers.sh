#!/usr/bin/env bash
# Fails, naming the lines, if an include points up the layers or a back end leaks out of the platform layer.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

status=0

# forbid RULE PATTERN FOLDER...: no include in the folders may begin with the pattern.
forbid() {
  local found=0
  grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*[<\"]($2)" "${@:3}" || found=$?
  if ((found != 1)); then
    echo "^ $1"
    status=1
  fi
}

game='battle|enemies|interface|progression'
forbid "The engine knows nothing of the game." "(foundation|$game|scenes|app)/" src/engine
forbid "The foundation stands on the engine alone." "($game|scenes|app)/" src/foundation
forbid "The rules do not know who builds them." "(scenes|app)/" src/{battle,enemies,interface,progression}
forbid "The scenes do not know who runs them." "app/" src/scenes
forbid "The game does not know its tools." "(bake|playtest|preview)/" src
forbid "Includes are written from src/ or tools/." '\.\./' src tools tests
forbid "Only src/engine/platform talks to SDL, OpenAL or curl." 'SDL|AL/|alc?\.h|curl/|engine/platform/SdlSupport' \
  --exclude-dir=platform src tools
exit $status
