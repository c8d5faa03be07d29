#pragma once

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace vorne {

/// Gives the camera on its node the design's shape, with bars where the screen has another.
class FitCamera : public Component {
 public:
  static Rect ViewportFor(Vec2 screen) {
    const float tallness = (screen.y / screen.x) / (kDesignSize.y / kDesignSize.x);
    return Rect::Around(Vec2(0.5f), tallness >= 1 ? Vec2(1, 1 / tallness) : Vec2(tallness, 1));
  }

 private:
  void OnCreate() override {
    if (Camera* camera = node().Get<Camera>()) camera->viewport = ViewportFor(World::Get().ScreenSize());
  }
};

}  // namespace vorne
