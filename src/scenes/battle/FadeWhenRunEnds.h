#pragma once

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "engine/core/Node.h"

namespace vorne {

/// Clears its node out of the close-up of the gunner's end.
class FadeWhenRunEnds : public Component {
 private:
  void OnLateUpdate() override {
    constexpr float kFadePerStep = 0.06f;
    const GameManager* game = GameManager::Instance();
    if (game && game->HasEnded()) node().opacity = std::max(0.0f, node().opacity - kFadePerStep);
  }
};

}  // namespace vorne
