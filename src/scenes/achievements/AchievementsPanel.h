#pragma once

namespace vorne {

class AchievemantController;
class Node;

/// The achievements popup, hidden, on a canvas of its own. Show the controller's node to open it.
AchievemantController& BuildAchievementsPopup(Node& root);

}  // namespace vorne
