#pragma once

#include "engine/ui/PointerTarget.h"

namespace vorne {

/// Shows a part of its content through its node's rectangle, and scrolls by drag, wheel and inertia in real
/// time.
///
/// The content hangs by its left edge (or its top) on the view's: its position is 0 at the start, and its x
/// falls (or its y grows) as it scrolls. Code may set that position; it is pulled back within the ends.
class ScrollView : public PointerTarget {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit ScrollView(Axis axis) : _axis(axis) {}

  /// Made with the view. Give it its size and its children. Its origin is the middle of that edge.
  Node& content() const { return *_content; }

  /// From 0 at the start to 1 at the end, along the axis; the other coordinate is 0.
  Vec2 NormalizedPosition() const;
  /// Whenever that has changed, and when the view is shown.
  Signal<Vec2> valueChanged;

  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);

 private:
  void OnAttach() override;
  void OnShow() override;
  void OnLateUpdate() override;

  /// The way the content moves as it scrolls on.
  Vec2 Forward() const { return _axis == Axis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
  /// How far it has scrolled, and how far it can.
  float Offset() const { return Dot(_content->position, Forward()); }
  void Offset(float offset);
  float Range() const;
  float PointerOffset(const PointerEvent& event) const;
  void OnWheel(float notches);
  void Coast();
  void PinToEdge();

  Axis _axis;
  Node* _content = nullptr;
  std::optional<int> _draggingPointer;
  /// What to add to the dragging pointer's offset to get the content's.
  float _grip = 0;
  float _velocity = 0;
  /// The part of the wheel's turns that is still to be scrolled.
  float _wheelDistance = 0;
  float _lastOffset = 0;
  std::optional<Vec2> _reported;
};

/// Stacks its shown children downwards from its origin, each centred in its own height, and takes their
/// height.
class VerticalList : public Component {
 public:
  explicit VerticalList(float spacing) : _spacing(spacing) {}

 private:
  void OnLateUpdate() override;

  float _spacing;
};

}  // namespace vorne
