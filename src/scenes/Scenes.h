#pragma once

#include "foundation/GameOptions.h"
#include "foundation/SceneIndex.h"

namespace vorne {

class Node;
class World;

/// Registers the five scenes and loads the launch scene. Nothing is left over from an earlier game in this
/// process, provided that its world is gone. Throws if the save key or the package is unusable.
void StartGame(World& world, const GameOptions& options);

void BuildLaunchScene(Node& root);
void BuildTitleScene(Node& root);
void BuildBattleScene(Node& root);
void BuildLoadingScene(Node& root);
void BuildEndingScene(Node& root);

}  // namespace vorne
