#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace vorne {

class Camera;
struct RenderTexture;

/// Has the camera on its node draw once into a texture of half the screen's size, and then hides the node.
class ParticleCamera : public Component {
 public:
  std::shared_ptr<RenderTexture> _renderTexture;

 private:
  void OnCreate() override;
  Routine RenderParticles(Camera* camera);
};

}  // namespace vorne
