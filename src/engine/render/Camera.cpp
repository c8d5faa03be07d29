/*
 * Keeps a list of attached cameras, takes the first shown one without a target texture as the main
 * camera, and converts points through its viewport, or through the whole screen when there is
 * none.
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"

namespace vorne {
namespace {

std::vector<Handle<Camera>> cameras;

/// In the screen's pixels.
Rect Viewport() {
  const Camera* camera = Camera::Main();
  return Rect{{0, 0}, World::Get().ScreenSize()}.Part(camera ? camera->viewport : kUnitRect);
}

}  // namespace

Camera* Camera::Main() {
  for (const Handle<Camera>& camera : cameras) {
    if (camera && !camera->targetTexture && camera->node().IsShown()) return camera.Get();
  }
  return nullptr;
}

void Camera::OnAttach() {
  std::erase(cameras, Handle<Camera>());
  cameras.emplace_back(this);
}

Transform Camera::WorldToDesign() const {
  // At `kWideSize` this comes to exactly `kPixelsPerUnit`; half that size doubles the zoom.
  const float zoom = kDesignSize.y / 2 / orthographicSize;
  return Transform::Of(-node().WorldPosition() * zoom, 0, Vec2(zoom));
}

Vec2 ScreenToDesign(Vec2 screen) {
  const Rect viewport = Viewport();
  // Design space has its origin in the viewport's centre and y pointing up, hence the flip.
  return (screen - viewport.Centre()) / viewport.Size() * kDesignSize * Vec2(1, -1);
}

Vec2 DesignToScreen(Vec2 design) {
  const Rect viewport = Viewport();
  return viewport.Centre() + design * Vec2(1, -1) / kDesignSize * viewport.Size();
}

}  // namespace vorne
