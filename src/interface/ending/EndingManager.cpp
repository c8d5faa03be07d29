#include "interface/ending/EndingManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundation/SceneIndex.h"
#include "foundation/services/UtilFuncs.h"
#include "foundation/text/LocalText.h"

namespace vorne {
namespace {

constexpr float kOpeningSeconds = 1.5f;
constexpr float kZoomSeconds = 2;
constexpr float kCloseUpY = -0.5f;
constexpr float kCloseUpSize = 2.2f;

constexpr float kLineFadeSeconds = 0.5f;
constexpr float kLineMoveSeconds = 1;
constexpr float kLineReadSeconds = 2.5f;
constexpr float kLastLineReadSeconds = 4;
constexpr Vec2 kFirstLineSlide{-75, 0};
constexpr float kLineGap = 25;
constexpr float kVeilAlpha = 0.8f;

}  // namespace

void EndingManager::OnCreate() {
  _elise->Listen({{"EventEndingEnd", [this](const ClipEvent&) { EventEndingEnd(); }}});
}

void EndingManager::OnStart() {
  StartRoutine(UtilFuncs::ImageFadeTo(_whiteBG, 0, kOpeningSeconds));
  StartRoutine(EliseAnimationStart());
}

Routine EndingManager::EliseAnimationStart() {
  _elise->SetTrigger("Play");
  co_await Seconds{0.5f};
  StartRoutine(CameraZoomIn());
}

Routine EndingManager::CameraZoomIn() {
  const Stopwatch watch;
  for (float t = 0; t < 1;) {
    co_await EndOfFrame{};
    t = watch.Fraction(kZoomSeconds);
    _camera->node().position.y = Lerp(0, kCloseUpY, t);
    _camera->orthographicSize = Lerp(Camera::kWideSize, kCloseUpSize, t);
  }
}

void EndingManager::EventEndingEnd() {
  _endingInfinityHelp->text(LocalText("TEXT_STAGE_INFINITY_START"));
  int number = 0;
  for (Label* line : _endingText) {
    line->text(LocalText("TEXT_DIALOGUE_ENDING_" + std::to_string(++number)));
    line->color = kWhite.WithAlpha(0);
    line->node().SetActive(true);
  }
  StartRoutine(Ending());
}

Routine EndingManager::Ending() {
  co_await Seconds{0.5f};
  co_await FadeInEndingImage(1);
  co_await EndingTalk();
  co_await FadeOutBG(1);
  co_await FadeInFin(2);
  co_await FadeInText(1);
  _goInfinityButton->SetActive(true);
}

Routine EndingManager::FadeInEndingImage(float time) {
  StartRoutine(UtilFuncs::ImageFadeTo(_whiteBG2, 1, 1));
  co_await Seconds{1.5f};
  StartRoutine(UtilFuncs::ImageFadeTo(_endingImage, 1, time));
  co_await Seconds{time + 2};
}

Routine EndingManager::EndingTalk() {
  for (int i = 0; i < kLines; ++i) {
    Node* line = &_endingText[i]->node();
    StartRoutine(UtilFuncs::TextFadeTo(_endingText[i], 1, kLineFadeSeconds));
    if (i == 0) {
      StartRoutine(UtilFuncs::RectTransformMoveFromLocal(line, kFirstLineSlide, kLineMoveSeconds));
    } else {
      const Vec2 below{0, -(_endingText[i - 1]->node().size.y + kLineGap)};
      StartRoutine(UtilFuncs::RectTransformMoveToLocal(line, below, kLineMoveSeconds));
    }
    co_await Seconds{i + 1 < kLines ? kLineReadSeconds : kLastLineReadSeconds};
  }
  StartRoutine(UtilFuncs::ImageFadeTo(_endingImage2, 1, 1));
  co_await Seconds{3};
}

Routine EndingManager::FadeOutBG(float time) {
  StartRoutine(UtilFuncs::ImageFadeTo(_endingBlack, kVeilAlpha, time));
  co_await Seconds{time + 0.3f};
}

Routine EndingManager::FadeInFin(float time) {
  StartRoutine(UtilFuncs::ImageFadeTo(_endingFin, 1, time));
  StartRoutine(UtilFuncs::TextFadeTo(_endingFinText, 1, time));
  co_await Seconds{time + 1.5f};
}

Routine EndingManager::FadeInText(float time) {
  StartRoutine(UtilFuncs::TextFadeTo(_endingInfinityHelp, 1, time));
  co_await Seconds{time + 1};
}

void EndingManager::GoInfinityMode() {
  // The battle reads the handed-over run only once, so a second load would lose it.
  _goInfinityButton->SetActive(false);
  World::Get().LoadScene(kBattleScene);
}

}  // namespace vorne
