#include "engine/ui/PointerRouter.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace vorne {
namespace {

/// A finger that strays less than this, in design pixels, is still tapping.
constexpr float kDragThreshold = 10;

bool Responds(const PointerTarget* target) {
  return target && target->interactable && target->node().IsShown();
}

/// The nearest target, from `first` upwards, that listens to the signal.
template <class SignalType>
PointerTarget* NearestListener(PointerTarget* first, SignalType PointerTarget::*signal) {
  const auto listens = [&](const PointerTarget* target) {
    return Responds(target) && (target->*signal).HasHandlers();
  };
  if (!first || listens(first)) return first;
  for (const Node* node = &first->node(); node; node = node->parent()) {
    for (const auto& component : node->components())
      if (auto* target = dynamic_cast<PointerTarget*>(component.get()); listens(target)) return target;
  }
  return nullptr;
}

}  // namespace

PointerTarget* TargetAt(Vec2 design) {
  // Only the targets, among the hundreds of things drawn: they keep their order among themselves, so the
  // front-most one that is hit is the same. Only the nodes with a target at or below them are walked. A
  // subtree is not left out for lying outside a mask: an intersection of two clips that miss each other is a
  // sliver on the edge of one, which may still hold the point.
  const Sieve targets{
      .enters = [](const Node& node) { return PointerTarget::AnyAtOrBelow(node); },
      .pick = [](Component& component) -> Visual* { return dynamic_cast<PointerTarget*>(&component); }};
  const std::vector<Placement> placements = BackToFront(World::Get().root(), Camera::Main(), targets);
  for (auto placed = placements.rbegin(); placed != placements.rend(); ++placed) {
    auto* target = static_cast<PointerTarget*>(placed->visual);
    if (placed->clip && !placed->clip->Contains(design)) continue;
    // The node's own transform, so that a button does not slip from under the finger as it sinks.
    const Transform transform = ToDesignSpace(target->node());
    const Rect area = target->node().LocalRect();
    const Vec2 size = transform.Bounds(area).Size();
    if (size.x > 0 && size.y > 0 && area.Contains(transform.Inverse() * design)) return target;
  }
  return nullptr;
}

void PointerRouter::Dispatch(const InputEvent& event) {
  using enum InputEvent::Kind;
  const Vec2 position = ScreenToDesign(event.position);
  switch (event.kind) {
    case PointerDown: return Down(event.pointer, position);
    case PointerMove: return Move(event.pointer, position);
    case PointerUp: Move(event.pointer, position); return Release(event.pointer, /*mayClick=*/true);
    case Wheel:
      if (auto* target = NearestListener(TargetAt(position), &PointerTarget::wheel))
        target->wheel.Fire(event.wheel);
      return;
    case FocusLost:
      while (!_presses.empty()) Release(_presses.begin()->first, /*mayClick=*/false);
      return;
    default: return;
  }
}

void PointerRouter::Down(int pointer, Vec2 position) {
  Release(pointer, /*mayClick=*/false);
  PointerTarget* target = TargetAt(position);
  PointerTarget* pressed = Responds(target) ? target : nullptr;
  _presses[pointer] = {position, position, pressed, NearestListener(target, &PointerTarget::drag)};
  if (pressed) pressed->down.Fire({pointer, position});
}

void PointerRouter::Move(int pointer, Vec2 position) {
  const auto found = _presses.find(pointer);
  if (found == _presses.end() || found->second.last == position) return;
  Press& press = found->second;
  const PointerEvent event{pointer, position, position - press.last};
  press.last = position;
  if (!Responds(press.dragged.Get())) return;

  if (!press.dragging) {
    if (Length(position - press.start) < kDragThreshold) return;
    press.dragging = true;
    if (auto* button = dynamic_cast<Button*>(press.pressed.Get())) button->Release();
    press.dragged->beginDrag.Fire({pointer, position - event.delta});
  }
  press.dragged->drag.Fire(event);
}

void PointerRouter::Release(int pointer, bool mayClick) {
  const auto entry = _presses.extract(pointer);
  if (!entry) return;
  const Press& press = entry.mapped();
  const PointerEvent event{pointer, press.last};
  if (press.pressed) press.pressed->up.Fire(event);
  if (press.dragging) {
    if (press.dragged) press.dragged->endDrag.Fire(event);
  } else if (mayClick && Responds(press.pressed.Get()) && TargetAt(press.last) == press.pressed.Get()) {
    press.pressed->click.Fire();
  }
}

}  // namespace vorne
