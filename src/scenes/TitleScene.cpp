/*
 * Builds the title scene from one camera fitted to the screen.
 */
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"

namespace vorne {

void BuildTitleScene(Node& root) { AddCamera(root); }

}  // namespace vorne
