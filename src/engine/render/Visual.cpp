#include "engine/render/Visual.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace vorne {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kPressedBrightness = 0.72f;

const Transform kWideView = Transform::Of({0, 0}, 0, Vec2(kPixelsPerUnit));

/// From world space to design space for what is on this canvas; nothing if it is as for the canvas's parent.
std::optional<Transform> ViewOf(const Canvas* canvas) {
  if (canvas && canvas->kind() == Canvas::Kind::Screen) return kWideView;
  if (canvas && canvas->kind() == Canvas::Kind::Pixels) return Transform{};
  return std::nullopt;
}

/// The drawing wants every visual everywhere.
struct Everything {
  bool Enters(const Node&) const { return true; }
  Visual* Pick(Component* component) const { return dynamic_cast<Visual*>(component); }
};

/// One walk for drawing and for the pointer, so that the two always agree on where a thing is and what is in
/// front; a filter only leaves out what its caller does not want.
template <class Filter>
void Place(const Node& node, Placement place, std::vector<Placement>& placed, const Filter& filter) {
  place.opacity *= node.opacity;
  if (!node.IsActive() || place.opacity <= 0 || !filter.Enters(node)) return;
  place.transform = place.transform * node.LocalTransform();
  place.layer = node.layer.value_or(place.layer);
  place.depth += node.depth;

  if (!node.components().empty()) {
    if (const auto view = ViewOf(node.Get<Canvas>())) place.transform = *view * node.WorldTransform();
    if (const Button* button = node.Get<Button>(); button && button->IsPressed()) {
      place.brightness *= kPressedBrightness;
      place.squeeze =
          place.transform * Transform::Of({0, 0}, 0, Vec2(kPressedScale)) * place.transform.Inverse();
    }
    for (const auto& component : node.components()) {
      place.visual = filter.Pick(component.get());
      if (place.visual) placed.push_back(place);
    }
    if (const Mask* mask = node.Get<Mask>()) {
      const Node& area = mask->area ? *mask->area : node;
      const Transform toDesign = place.transform * node.WorldTransform().Inverse() * area.WorldTransform();
      const Rect window = toDesign.Bounds(area.LocalRect());
      place.clip = place.clip ? place.clip->Intersection(window) : window;
    }
  }
  for (const auto& child : node.children()) Place(*child, place, placed, filter);
}

template <class Filter>
std::vector<Placement> Sorted(const Node& root, const Camera* camera, const Filter& filter) {
  std::vector<Placement> placed;
  Place(root, {.transform = camera ? camera->WorldToDesign() : kWideView}, placed, filter);
  std::ranges::stable_sort(placed, [](const Placement& a, const Placement& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
  });
  return placed;
}

/// Adapts the caller's choices. Nodes that are inactive or wholly transparent are left out before it is
/// asked.
struct Sieved {
  const Sieve& sieve;
  bool Enters(const Node& node) const { return sieve.enters(node); }
  Visual* Pick(Component* component) const { return sieve.pick(*component); }
};

}  // namespace

std::vector<Placement> BackToFront(const Node& root, const Camera* camera) {
  return Sorted(root, camera, Everything{});
}

std::vector<Placement> BackToFront(const Node& root, const Camera* camera, const Sieve& sieve) {
  return Sorted(root, camera, Sieved{sieve});
}

Transform ToDesignSpace(const Node& node) {
  for (const Node* above = &node; above; above = above->parent()) {
    if (const auto view = ViewOf(above->Get<Canvas>())) return *view * node.WorldTransform();
  }
  const Camera* camera = Camera::Main();
  return (camera ? camera->WorldToDesign() : kWideView) * node.WorldTransform();
}

}  // namespace vorne
