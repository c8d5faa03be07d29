#include "progression/title/CreditManager.h"

#include "engine/ui/PointerTarget.h"
#include "progression/title/TitleManager.h"

namespace vorne {
namespace {

/// Pulled down past the first of these, the roll goes on from the second.
constexpr float kLowestY = -1950;
constexpr float kRestartY = -1945;

}  // namespace

void CreditManager::OnUpdate() {
  Place(std::min(posY + speed, kLastY));
  if (posY < kLowestY) Place(kRestartY);
}

void CreditManager::Place(float y) {
  posY = y;
  contents->position = {0, y};
}

void CreditManager::MouseDown(const PointerEvent& event) {
  beginDrag = true;
  mouseDownPosY = event.position.y;
}

void CreditManager::MouseDrag(const PointerEvent& event) {
  posY = std::min(posY + event.position.y - mouseDownPosY, kLastY);
  mouseDownPosY = event.position.y;
}

void CreditManager::MouseTouch() {
  if (!beginDrag) _titleMgr->EventCreditOff();
}

}  // namespace vorne
