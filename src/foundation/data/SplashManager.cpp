#include "foundation/data/SplashManager.h"

#include "engine/core/World.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/UtilFuncs.h"

namespace vorne {
namespace {

constexpr float kLeastSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondsFromFadeToTitle = 1;

bool IsStartedUp() {
  // The label belongs to the first launch scene, so a later one has nothing to wait for.
  return !Data().ShowProgress || Data().ShowProgress->text() == DataManager::kComplete;
}

}  // namespace

Routine SplashManager::Run() {
  co_await Seconds{kLeastSeconds};
  do co_await EndOfFrame{};
  while (!IsStartedUp());
  StartRoutine(UtilFuncs::ImageFadeTo(_bgblack, 1, kFadeSeconds));
  co_await Seconds{kSecondsFromFadeToTitle};
  World::Get().LoadScene(kTitleScene);
}

}  // namespace vorne
