/*
 * Scrolls content behind a mask, and stacks children in a column. The drag handlers place the
 * content at once, while wheel turns leave a distance and drags a speed, which OnLateUpdate spends
 * step by step through Coast. The offset is read back from the content's position, so Coast
 * compares it with _lastOffset to notice that other code has moved the content.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace vorne {
namespace {

constexpr float kStep = static_cast<float>(kStepSeconds);
// Distances are design pixels, and shares are for one step.
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptPastEnd = 0.5f;
constexpr float kRestingSpeed = 8;
constexpr float kPullBackShare = 0.2f;
constexpr float kLongestOverdrag = 140;
constexpr float kWheelNotch = 110;
constexpr float kWheelShare = 0.3f;
/// How much of the drag's speed is taken from the latest step.
constexpr float kSpeedResponse = 0.4f;
constexpr float kCloseEnough = 0.25f;

/// Past an end, the content follows the finger less and less.
float Resisted(float excess) { return excess * kLongestOverdrag / (std::abs(excess) + kLongestOverdrag); }

/// A share of the distance, or all of it when little is left.
float Portion(float distance, float share) {
  return std::abs(distance) < kCloseEnough ? distance : distance * share;
}

}  // namespace

void ScrollView::OnAttach() {
  Node& edge = node().AddChild("Viewport");
  edge.Add<Mask>().area = &node();
  _content = &edge.AddChild("Content");
  _content->pivot = _axis == Axis::Horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
  PinToEdge();

  beginDrag.Subscribe(this, &ScrollView::OnBeginDrag);
  drag.Subscribe(this, &ScrollView::OnDrag);
  endDrag.Subscribe(this, &ScrollView::OnEndDrag);
  wheel.Subscribe(this, &ScrollView::OnWheel);
  down.Subscribe(this, [this](const PointerEvent&) { _velocity = 0; });
}

void ScrollView::OnShow() {
  _draggingPointer.reset();
  _velocity = _wheelDistance = 0;
  _reported.reset();
  PinToEdge();
}

// Moves the viewport instead of the content, so that content position 0 stays the start even when
// the view's size changes.
void ScrollView::PinToEdge() { _content->parent()->position = node().LocalRect().At(_content->pivot); }

void ScrollView::Offset(float offset) {
  if (_axis == Axis::Horizontal)
    _content->position.x = -offset;
  else
    _content->position.y = offset;
}

float ScrollView::Range() const {
  const Vec2 excess = _content->size - node().size;
  return std::max(0.0f, _axis == Axis::Horizontal ? excess.x : excess.y);
}

Vec2 ScrollView::NormalizedPosition() const {
  const float fraction = Range() > 0 ? Clamp01(Offset() / Range()) : 0;
  return _axis == Axis::Horizontal ? Vec2(fraction, 0) : Vec2(0, fraction);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  return Dot(ToDesignSpace(node()).Inverse() * event.position, Forward());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _draggingPointer = event.pointer;
  _grip = Offset() - PointerOffset(event);
  _velocity = _wheelDistance = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_draggingPointer != event.pointer) return;
  const float wanted = PointerOffset(event) + _grip;
  const float within = std::clamp(wanted, 0.0f, Range());
  // With the finger 140 past an end the content goes 70 past it; however far the finger goes, the
  // content stays short of 140.
  Offset(within + Resisted(wanted - within));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_draggingPointer != event.pointer) return;
  _draggingPointer.reset();
  // Without this, Coast would take the drag's last move for a placement by other code and drop the
  // speed.
  _lastOffset = Offset();
}

void ScrollView::OnWheel(float notches) {
  if (_draggingPointer) return;
  _velocity = 0;
  _lastOffset = Offset();
  // Turns add up, but their goal stays within the ends: at offset 50, one notch away from the
  // player aims at -60, is held at 0 and leaves -50 to scroll.
  _wheelDistance = std::clamp(Offset() + _wheelDistance - notches * kWheelNotch, 0.0f, Range()) - Offset();
}

void ScrollView::OnLateUpdate() {
  PinToEdge();
  // A finger that rests before it lifts flings little, since each still step keeps only 0.6 of the
  // speed.
  if (_draggingPointer)
    _velocity = Lerp(_velocity, (Offset() - _lastOffset) / kStep, kSpeedResponse);
  else
    Coast();
  _lastOffset = Offset();

  // After OnShow nothing is reported yet, which equals no position, so the first update fires.
  if (_reported == NormalizedPosition()) return;
  _reported = NormalizedPosition();
  valueChanged.Fire(*_reported);
}

void ScrollView::Coast() {
  // Content that code has just put somewhere stays there.
  if (Offset() != _lastOffset) _velocity = _wheelDistance = 0;

  const float wheeled = Portion(_wheelDistance, kWheelShare);
  _wheelDistance -= wheeled;
  const float moved = Offset() + wheeled + _velocity * kStep;
  const float within = std::clamp(moved, 0.0f, Range());
  const float excess = moved - within;
  // 40 past the end becomes 32, and less than 0.25 goes to the end exactly.
  Offset(within + (excess - Portion(excess, kPullBackShare)));

  _velocity *= excess == 0 ? kSpeedKept : kSpeedKeptPastEnd;
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
}

void VerticalList::OnLateUpdate() {
  float top = 0;
  for (const auto& child : node().children()) {
    if (!child->IsActive()) continue;
    child->position.y = -top - child->LocalRect().max.y;
    top += child->size.y + _spacing;
  }
  // Takes off the spacing after the last child. With no child shown that would be negative, hence
  // the floor of 0.
  node().size.y = std::max(0.0f, top - _spacing);
}

}  // namespace vorne
