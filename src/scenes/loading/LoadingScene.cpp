/*
 * Builds the loading screen: a camera, an opaque veil, the pendant, and an empty label handed to
 * LoadingManager as its progressLabel.
 */
#include "foundation/data/LoadingManager.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"

namespace vorne {

void BuildLoadingScene(Node& root) {
  AddCamera(root);
  Node& canvas = AddCanvas(root, "Loading", Canvas::Kind::Screen, Layer::UI);
  AddVeil(canvas, "Night", Palette::kVeil.WithAlpha(1));
  AddImage(canvas, "Pendant", "logo/pendant_mark", {0, 50});
  canvas.Add<LoadingManager>().progressLabel =
      &AddLabel(canvas, "Progress", "", {0, -90}, {600, 50}, {.size = 30});
}

}  // namespace vorne
