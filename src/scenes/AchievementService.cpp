/*
 * Defines a builder that ignores both arguments and adds nothing.
 */
#include "scenes/Scenes.h"

namespace vorne {

void BuildAchievementService(Node&, DataManager&) {}

}  // namespace vorne
