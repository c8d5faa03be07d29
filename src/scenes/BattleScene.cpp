/*
 * Builds the battle scene as a lone camera under the root.
 */
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"

namespace vorne {

void BuildBattleScene(Node& root) { AddCamera(root); }

}  // namespace vorne
