#include "foundation/data/LoadingManager.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "foundation/SceneIndex.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {

std::string LoadingManager::LoadingText(float progress) {
  return "LOADING" + std::string(static_cast<int>(10 + progress * 100) % 3, '.');
}

void LoadingManager::OnStart() {
  SoundManager::Instance()->SetVolBGMSound(false);
  StartRoutine(Load());
}

Routine LoadingManager::Load() {
  // In the loading scene itself the load is already done.
  while (World::Get().SceneIndex() != kLoadingScene) {
    World::Get().LoadScene(kLoadingScene);
    co_await Seconds{0.1f};
    progressLabel->text(LoadingText(0));  // A load takes one step, and has no progress to report.
    co_await NextFrame{};
  }
  progressLabel->text("COMPLTETE");
  co_await Seconds{1};
}

}  // namespace vorne
