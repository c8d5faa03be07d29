#pragma once

#include "engine/core/Component.h"

namespace vorne {

class Label;

/// Keeps its node, an icon, just left of a text whose rectangle follows its length. The text must be anchored
/// on the icon's origin, by the side that it is aligned to.
class ImgNearbyText : public Component {
 public:
  Label* text = nullptr;

 private:
  void OnStart() override;
  void OnUpdate() override;

  // The text's rectangle, and the icon's.
  Node* rect = nullptr;
  Node* objRect = nullptr;
};

}  // namespace vorne
