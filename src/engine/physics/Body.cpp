#include "engine/physics/Body.h"

#include "engine/core/Time.h"

namespace vorne {
namespace {

/// What is left of a body's speed after a bounce, along the floor and off it.
constexpr Vec2 kBounce{0.55f, -0.45f};

}  // namespace

void Body::OnPhysics() {
  if (!simulated) return;
  velocity += kGravity * Time::Delta();
  Vec2& position = node().position;
  position += velocity * Time::Delta();
  if (floor && position.y < *floor && velocity.y < 0) {
    position.y = *floor;
    velocity *= kBounce;
  }
}

}  // namespace vorne
