#pragma once

#include "engine/core/Component.h"

namespace vorne {

class Label;

/// Keeps the shop's displays of gold and gems up to date.
class Purse : public Component {
 public:
  // Set by the scene. `gems` may be null.
  Label* gold = nullptr;
  Label* gems = nullptr;

 private:
  void OnShow() override;
  void Refresh();
};

}  // namespace vorne
