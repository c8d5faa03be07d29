#pragma once

#include <optional>
#include <vector>

#include "interface/skipmap/SkipOffer.h"

namespace vorne {

class Button;
class ScrollView;
struct PointerEvent;
struct Sprite;

/// The map of the road, with a point for every 25 kills. Before a run it sells a start at a point that has
/// been reached; on the title it only shows how far the best run came.
///
/// Whoever opens it shows its node first, and looks after the back key.
class SkipMinimapController : public SkipOffer {
 public:
  static constexpr Color ColorTextButtonOn = Color::Bytes(191, 115, 8);
  static constexpr Color ColorTextButtonClear = Color::Bytes(105, 63, 39);
  static constexpr Color ColorTextButtonLock = Color::Bytes(169, 117, 70);

  /// The battle's view. `callback` follows a paid skip and a plain start alike.
  void Init(CallbackDelegate callback);
  /// The title's view.
  void InitProcess(CallbackDelegate callback);

  /// Selects a point and prices it.
  void RefreshCost(int order);
  void EventSkip();
  void OnClose();

  // These count from the first point after the start.
  void OnClickStage(int order) { RefreshCost(order + 1); }
  void OnPointDownStage(int order);
  void OnPointUpStage(int order);

  // A drag that begins on a point scrolls the road.
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  void OnValueChanged(Vec2 position);

  // Set by the scene.
  ScrollView* _scrollRect = nullptr;
  /// Point 0 is the start. Each has an image on its node and a label below it.
  std::vector<Button*> _skipGradeButtons;
  Node* _miniMapObject = nullptr;
  Label* _onlycancel = nullptr;
  Label* _skipHelperText = nullptr;
  Node* _canSkipButtons = nullptr;
  Node* _startButton = nullptr;
  const Sprite* _mapPointStartSelected = nullptr;
  const Sprite* _mapPointUnlockNormal = nullptr;
  const Sprite* _mapPointUnlockPush = nullptr;
  const Sprite* _mapPointOnNormal = nullptr;
  const Sprite* _mapPointOnSelected = nullptr;
  Node* _closeButton = nullptr;
  Node* _currentScoreCursor = nullptr;
  Label* _currentScoreBestText = nullptr;
  Node* _gradationLeft = nullptr;
  Node* _gradationRight = nullptr;

 private:
  void ButtonInit();
  int LastPoint() const;
  /// The furthest point that the best score has reached.
  int ReachedPoint() const;
  void Paint(int first, int last, const Sprite* sprite, Color textColor);
  void LockFrom(int first);
  void ScrollTo(int order);
  void RestorePressed();

  std::vector<Label*> _skipGradeTexts;
  int _clearCount = 0;
  int _skipOrder = 0;

  /// The point that is held down, and how it looked before.
  std::optional<int> _pressedPoint;
  const Sprite* prevImage = nullptr;
  Color prevTextColor;
};

}  // namespace vorne
