/*
 * Renders the node's camera into a half-size texture while the node is being created.
 */
#include "battle/scenery/ParticleCamera.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace vorne {

void ParticleCamera::OnCreate() {
  Camera& camera = *node().Get<Camera>();
  if (!camera.orthographic) Log::Error("The particle camera must be orthographic in order to work.");
  const Vec2 screen = World::Get().ScreenSize();
  const RenderTexture half{static_cast<int>(screen.x) / 2, static_cast<int>(screen.y) / 2};
  // Gives one unit per screen pixel: on 1920 by 1080 the texture is 960 by 540 and the view 1080
  // units high.
  camera.orthographicSize = static_cast<float>(half.height);
  camera.targetTexture = _renderTexture = std::make_shared<RenderTexture>(half);
  StartRoutine(RenderParticles(&camera));
  node().SetActive(false);
}

Routine ParticleCamera::RenderParticles(Camera* camera) {
  for (;;) {
    camera->Render();
    co_await EndOfFrame{};
  }
}

}  // namespace vorne
