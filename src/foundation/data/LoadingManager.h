#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vorne {

class Label;

/// Shows a line of dots until the loading scene is in.
class LoadingManager : public Component {
 public:
  Label* progressLabel = nullptr;

  /// The label for a progress from 0 to 1.
  static std::string LoadingText(float progress);

 private:
  void OnStart() override;
  Routine Load();
};

}  // namespace vorne
