#pragma once

#include "foundation/GameOptions.h"
#include "foundation/SceneIndex.h"

namespace vorne {

class DataManager;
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

// The services of the launch scene. Each is a top-level node of its own, which outlives the scene.
void BuildPassiveService(Node& root);
void BuildPopupService(Node& root);
/// Also gives the hub its `_achievementSetUp`.
void BuildAchievementService(Node& root, DataManager& data);
void BuildHouseAdverts(Node& root);
/// The template of the advert manager.
void BuildAdvertMgr(Node& node);

}  // namespace vorne
