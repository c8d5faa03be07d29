#pragma once

#include "engine/core/Component.h"

namespace vorne {

class TitleManager;
struct PointerEvent;

/// The credits roll. It climbs to its end and stays there; a drag moves it and a tap closes it.
class CreditManager : public Component {
 public:
  /// The height of the contents when the roll begins, and when it has stopped.
  static constexpr float kFirstY = -1485;
  static constexpr float kLastY = 1225;

  void MouseDown(const PointerEvent& event);
  void MouseDrag(const PointerEvent& event);
  void MouseUp(const PointerEvent&) { beginDrag = false; }
  void MouseTouch();

  // Set by the scene.
  TitleManager* _titleMgr = nullptr;
  Node* contents = nullptr;
  /// Design pixels a step.
  float speed = 1.2f;

 private:
  void OnShow() override { Place(kFirstY); }
  void OnUpdate() override;
  void Place(float y);

  float posY = kFirstY;
  float mouseDownPosY = 0;
  bool beginDrag = false;
};

}  // namespace vorne
