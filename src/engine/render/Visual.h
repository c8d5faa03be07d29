#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Camera;
class Painter;

/// A component with a place on the screen: it is drawn there, or it takes the pointer there.
class Visual : public Component {
 public:
  /// Drawing only reads.
  virtual void Draw(Painter&) const {}
};

/// Where a visual ends up. Design space is the 1280 by 720 view, with its origin in the middle and y up.
struct Placement {
  Visual* visual = nullptr;
  /// From the node's own space to design space.
  Transform transform;
  float opacity = 1;
  std::optional<Rect> clip;
  Layer layer = Layer::Default;
  float depth = 0;
  /// A pressed button's look, in design space. It only changes the drawing.
  Transform squeeze;
  float brightness = 1;
};

/// Every shown visual under `root` that is not wholly transparent, in drawing order. `camera` may be null.
std::vector<Placement> BackToFront(const Node& root, const Camera* camera);

/// Narrows that to some of the visuals, for a caller that looks for a few among hundreds.
struct Sieve {
  /// Whether anything wanted may be at or below a node; if not, none of it is placed.
  std::function<bool(const Node&)> enters;
  /// The component as a wanted visual, or null.
  std::function<Visual*(Component&)> pick;
};

/// The visuals that `sieve` lets through, in the same order among themselves as in the whole list: a stable
/// sort keeps the order of any part of what it sorts.
std::vector<Placement> BackToFront(const Node& root, const Camera* camera, const Sieve& sieve);

/// From a node's own space to design space, through the main camera.
Transform ToDesignSpace(const Node& node);

/// Hides whatever is below its node outside a node's rectangle, and keeps the pointer from it.
class Mask : public Component {
 public:
  /// Whose rectangle; null means the mask's own node.
  Node* area = nullptr;
};

}  // namespace vorne
