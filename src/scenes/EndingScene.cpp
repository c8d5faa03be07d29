/*
 * Builds the ending scene as a camera and nothing else.
 */
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"

namespace vorne {

void BuildEndingScene(Node& root) { AddCamera(root); }

}  // namespace vorne
