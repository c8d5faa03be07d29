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

void Place(const Node& node, Placement place, std::vector<Placement>& placed) {
  place.opacity *= node.opacity;
  if (!node.IsActive() || place.opacity <= 0) return;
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
      place.visual = dynamic_cast<Visual*>(component.get());
      if (place.visual) placed.push_back(place);
    }
    if (const Mask* mask = node.Get<Mask>()) {
      const Node& area = mask->area ? *mask->area : node;
      const Transform toDesign = place.transform * node.WorldTransform().Inverse() * area.WorldTransform();
      const Rect window = toDesign.Bounds(area.LocalRect());
      place.clip = place.clip ? place.clip->Intersection(window) : window;
    }
  }
  for (const auto& child : node.children()) Place(*child, place, placed);
}

}  // namespace

std::vector<Placement> BackToFront(const Node& root, const Camera* camera) {
  std::vector<Placement> placed;
  Place(root, {.transform = camera ? camera->WorldToDesign() : kWideView}, placed);
  std::ranges::stable_sort(placed, [](const Placement& a, const Placement& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
  });
  return placed;
}

Transform ToDesignSpace(const Node& node) {
  for (const Node* above = &node; above; above = above->parent()) {
    if (const auto view = ViewOf(above->Get<Canvas>())) return *view * node.WorldTransform();
  }
  const Camera* camera = Camera::Main();
  return (camera ? camera->WorldToDesign() : kWideView) * node.WorldTransform();
}

}  // namespace vorne
