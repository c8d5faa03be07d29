#pragma once

#include "engine/core/Component.h"

namespace vorne {

/// The buttons of the pause panel, whose node it is on.
class GamePauseManager : public Component {
 public:
  void OnGameResume();
  void OnGameGoTitle();
};

}  // namespace vorne
