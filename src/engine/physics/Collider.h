#pragma once

#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace vorne {

/// A box that notices when another begins to touch it. Each counts the whole way it has come since the last
/// step, so a fast one cannot skip a thin one.
class Collider : public Component {
 public:
  /// In the node's own space.
  explicit Collider(Rect localBox) : box(localBox) {}

  Rect box;
  bool enabled = true;
  /// With the other's node, whose `tag` says what it is.
  Signal<Node&> contactBegan;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnPhysics() override;
  Rect WorldBox() const { return node().WorldTransform().Bounds(box); }
  Rect Sweep();

  /// Where it was at the last step, the way it has come in this one, and which step that is.
  std::optional<Rect> _last;
  Rect _sweep;
  std::uint64_t _sweptStep = 0;
  std::vector<Handle<Collider>> _touching;
};

}  // namespace vorne
