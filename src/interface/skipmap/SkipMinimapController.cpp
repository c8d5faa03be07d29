/*
 * Runs the map of starting points in two modes. Init lets the player choose among the reached
 * points: a click goes to RefreshCost, which prices and repaints the choice, and EventSkip buys it
 * through SkipOffer. InitProcess locks every point and only marks how far the best run came. Both
 * call ButtonInit first, because it collects the labels that Paint colours and unlocks the points
 * that LockFrom then closes.
 */
#include "interface/skipmap/SkipMinimapController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {
namespace {

constexpr float kCursorDepth = -2;

int CappedBest() { return std::min(Data()._highScore(), Data()._gameSettings._stageJumpMax); }

int PriceOf(int order) {
  const float kills = static_cast<float>(order * kKillsPerWave);
  // The fraction is dropped: with 25 kills to a wave and a multiplier of 1.5, point 3 costs 112
  // rather than 112.5.
  return static_cast<int>(kills * Data()._gameSettings._stageJumpPriceMult);
}

}  // namespace

void SkipMinimapController::Init(CallbackDelegate callback) {
  ButtonInit();
  _clearCount = ReachedPoint();
  Paint(1, _clearCount, _mapPointUnlockNormal, ColorTextButtonClear);
  LockFrom(_clearCount + 1);
  _skipHelperText->text(LocalText("TEXT_JUMP_DESC"));
  _callback = std::move(callback);

  const bool canSkip = _clearCount > 0;
  if (canSkip) {
    ShowPurse();
    ScrollTo(_clearCount);
    // The furthest reached point is the first choice, so _skipOrder is valid before the player
    // touches the map.
    RefreshCost(_clearCount);
  } else {
    Paint(0, 0, _mapPointStartSelected, ColorTextButtonOn);
    _onlycancel->text(LocalText("TEXT_START"));
  }
  _canSkipButtons->SetActive(canSkip);
  _startButton->SetActive(!canSkip);
}

void SkipMinimapController::InitProcess(CallbackDelegate callback) {
  ButtonInit();
  _skipHelperText->text("");
  _callback = std::move(callback);
  LockFrom(0);
  if (ReachedPoint() > 0) ScrollTo(ReachedPoint());

  _currentScoreBestText->text(FormatText("BEST {0}", Data()._highScore()));
  _currentScoreCursor->SetActive(true);
  _closeButton->SetActive(true);

  // The cursor stands on the point that the best run was making for.
  const int goal = CappedBest() == 0 ? 0 : std::min(ReachedPoint() + 1, LastPoint());
  Paint(1, goal, _mapPointUnlockNormal, ColorTextButtonClear);
  _currentScoreCursor->position = _skipGradeButtons[goal]->node().position;
  _currentScoreCursor->depth = kCursorDepth;
}

void SkipMinimapController::ButtonInit() {
  // The panel can be set up more than once: the labels are collected afresh and the old handlers
  // dropped, or one click would be handled several times.
  _skipGradeTexts.clear();
  for (int i = 0; i <= LastPoint(); ++i) {
    Button& point = *_skipGradeButtons[i];
    point.node().name = std::to_string(i * kKillsPerWave);
    Label& label = *_skipGradeTexts.emplace_back(point.node().GetBelow<Label>());
    // The start keeps its own caption and gets no handlers, as it is not for sale.
    if (i == 0) continue;

    label.text(point.node().name);
    label.color = ColorTextButtonLock;
    point.interactable = true;
    point.click.UnsubscribeAll(this);
    point.down.UnsubscribeAll(this);
    point.up.UnsubscribeAll(this);
    point.click.Subscribe(this, [this, i] { RefreshCost(i); });
    // The press handlers count from the first point after the start, hence one less than the
    // index.
    point.down.Subscribe(this, [this, i](const PointerEvent&) { OnPointDownStage(i - 1); });
    point.up.Subscribe(this, [this, i](const PointerEvent&) { OnPointUpStage(i - 1); });
  }
}

int SkipMinimapController::LastPoint() const { return static_cast<int>(_skipGradeButtons.size()) - 1; }

int SkipMinimapController::ReachedPoint() const {
  return std::min(CappedBest() / kKillsPerWave, LastPoint());
}

void SkipMinimapController::Paint(int first, int last, const Sprite* sprite, Color textColor) {
  // Both ends are included, and a first beyond the last paints nothing. RefreshCost relies on this
  // when the first or the furthest point is chosen.
  for (int i = first; i <= last; ++i) {
    Image& image = *_skipGradeButtons.at(i)->node().Get<Image>();
    image.sprite = sprite;
    image.SetNativeSize();
    _skipGradeTexts[i]->color = textColor;
  }
}

void SkipMinimapController::LockFrom(int first) {
  for (int i = first; i <= LastPoint(); ++i) _skipGradeButtons[i]->interactable = false;
}

void SkipMinimapController::ScrollTo(int order) {
  // Aims at the point before the given one, so the order must be at least 1. The clamp keeps the
  // offset between minus the map's width and 0.
  const float before = _skipGradeButtons[order - 1]->node().position.x;
  _miniMapObject->position = {std::clamp(-before, -_miniMapObject->size.x, 0.0f), node().position.y};
}

void SkipMinimapController::RefreshCost(int order) {
  ShowPrice(PriceOf(order));
  _skipOrder = order;
  _ok->text(LocalText("TEXT_BOOST", order * kKillsPerWave));

  // A finger that is still on a point must not bring back its look from before this choice.
  _pressedPoint.reset();
  // With 5 points reached and 3 chosen, 1 and 2 are painted as passed, 3 as selected, and 4 and 5
  // as open.
  Paint(1, order - 1, _mapPointOnNormal, ColorTextButtonOn);
  Paint(order, order, _mapPointOnSelected, ColorTextButtonOn);
  Paint(order + 1, _clearCount, _mapPointUnlockNormal, ColorTextButtonClear);
}

void SkipMinimapController::EventSkip() { Buy(_skipOrder * kKillsPerWave, PriceOf(_skipOrder)); }

void SkipMinimapController::OnClose() {
  if (!_skipHelperText->text().empty()) TrackingManager::TrackSkipFalse();
  Close();
}

void SkipMinimapController::OnPointDownStage(int order) {
  const int point = order + 1;
  if (!_skipGradeButtons.at(point)->interactable) return;
  // A second finger may press while the first still holds. The first point gets its look back
  // before the saved look is overwritten, or it would stay in its pushed state.
  RestorePressed();
  _pressedPoint = point;
  prevImage = _skipGradeButtons[point]->node().Get<Image>()->sprite;
  prevTextColor = _skipGradeTexts[point]->color;
  Paint(point, point, _mapPointUnlockPush, ColorTextButtonClear);
}

void SkipMinimapController::OnPointUpStage(int order) {
  // Ignores the release of a point that is no longer the held one, such as after a click has
  // repainted the map.
  if (_pressedPoint == order + 1) RestorePressed();
}

void SkipMinimapController::RestorePressed() {
  if (_pressedPoint) Paint(*_pressedPoint, *_pressedPoint, prevImage, prevTextColor);
  _pressedPoint.reset();
}

void SkipMinimapController::OnBeginDrag(const PointerEvent& event) { _scrollRect->OnBeginDrag(event); }
void SkipMinimapController::OnDrag(const PointerEvent& event) { _scrollRect->OnDrag(event); }
void SkipMinimapController::OnEndDrag(const PointerEvent& event) { _scrollRect->OnEndDrag(event); }

void SkipMinimapController::OnValueChanged(Vec2 position) {
  _gradationLeft->SetActive(position.x >= 0);
  _gradationRight->SetActive(position.x <= 1);
}

}  // namespace vorne
