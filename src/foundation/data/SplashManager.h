#pragma once

#include "engine/core/Component.h"

namespace vorne {

class Image;

/// Holds the splash until start-up is complete, then fades out and loads the title.
class SplashManager : public Component {
 public:
  Image* _bgblack = nullptr;

 private:
  void OnStart() override { StartRoutine(Run()); }
  Routine Run();
};

}  // namespace vorne
