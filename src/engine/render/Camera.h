#pragma once

#include <memory>

#include "engine/core/Node.h"

namespace vorne {

/// A picture that a camera draws on in place of the screen.
struct RenderTexture {
  int width = 0;
  int height = 0;
};

/// An orthographic view, centred on its node.
class Camera : public Component {
 public:
  /// Half the height of the wide view, in units.
  static constexpr float kWideSize = kDesignSize.y / kPixelsPerUnit / 2;

  /// The scene's camera for the screen, or null.
  static Camera* Main();

  /// Half the height of what it sees, in units.
  float orthographicSize = kWideSize;
  bool orthographic = true;
  /// The part of the screen that it draws on, canvases included, as fractions.
  Rect viewport = kUnitRect;
  std::shared_ptr<RenderTexture> targetTexture;

  /// Asks for the target texture to be drawn with the next frame.
  void Render() { renderRequested = true; }
  bool renderRequested = false;

  Transform WorldToDesign() const;

 private:
  void OnAttach() override;
};

/// Between design space and the pixels of the game's screen, through the main camera's viewport.
Vec2 ScreenToDesign(Vec2 screen);
Vec2 DesignToScreen(Vec2 design);

}  // namespace vorne
