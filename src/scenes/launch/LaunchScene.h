#pragma once

namespace vorne {

class DataManager;
class Node;

// The services of the launch scene. Each is a top-level node of its own, which outlives the scene.
void BuildPassiveService(Node& root);
void BuildPopupService(Node& root);
/// Also gives the hub its `_achievementSetUp`.
void BuildAchievementService(Node& root, DataManager& data);
void BuildHouseAdverts(Node& root);
/// The template of the advert manager.
void BuildAdvertMgr(Node& node);

}  // namespace vorne
