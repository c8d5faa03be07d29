#pragma once

#include "foundation/GameOptions.h"
#include "foundation/SceneIndex.h"

namespace vorne {

class World;

/// Registers the five scenes and loads the launch scene. Nothing is left over from an earlier game in
/// this process, provided that its world is gone.
void StartGame(World& world, const GameOptions& options);

}  // namespace vorne
