#include "engine/physics/Collider.h"

#include <utility>

#include "engine/core/World.h"

namespace vorne {
namespace {

std::vector<Collider*> shown;

}  // namespace

void Collider::OnShow() { shown.push_back(this); }

void Collider::OnHide() {
  std::erase(shown, this);
  for (Collider* other : shown) std::erase(other->_touching, Handle<Collider>(this));
  _touching.clear();
  _last.reset();
  _sweptStep = 0;
}

Rect Collider::Sweep() {
  if (std::exchange(_sweptStep, World::Get().StepCount()) != World::Get().StepCount()) {
    const Rect now = WorldBox();
    _sweep = now.Union(_last.value_or(now));
    _last = now;
  }
  return _sweep;
}

void Collider::OnPhysics() {
  if (!enabled) {
    _last.reset();
    _touching.clear();
    return;
  }
  const Rect sweep = Sweep();
  if (!contactBegan.HasHandlers()) return;

  const std::vector<Handle<Collider>> before = std::exchange(_touching, {});
  for (Collider* other : shown) {
    if (other != this && other->enabled && sweep.Overlaps(other->Sweep())) _touching.emplace_back(other);
  }
  // On a copy, since a handler may hide either of the two.
  for (const Handle<Collider>& other : std::vector(_touching)) {
    if (enabled && std::ranges::find(before, other) == before.end()) contactBegan.Fire(other->node());
  }
}

}  // namespace vorne
