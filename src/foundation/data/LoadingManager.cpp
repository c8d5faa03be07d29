#include "foundation/data/LoadingManager.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "foundation/SceneIndex.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

/// The load of the loading scene. A scene comes in whole at the end of the step that asks for it, so there
/// is no progress to tell between.
class SceneLoad {
 public:
  SceneLoad() : _loadsBefore(World::Get().SceneLoads()) {
    // In the loading scene itself the load is already done.
    _done = World::Get().SceneIndex() == kLoadingScene;
    if (!_done) World::Get().LoadScene(kLoadingScene);
  }
  bool isDone() const { return _done || World::Get().SceneLoads() > _loadsBefore; }
  float progress() const { return isDone() ? 1.0f : 0.0f; }

 private:
  int _loadsBefore;
  bool _done;
};

}  // namespace

std::string LoadingManager::LoadingText(float progress) {
  return "LOADING" + std::string(static_cast<int>(10 + progress * 100) % 3, '.');
}

void LoadingManager::OnStart() {
  SoundManager::Instance()->SetVolBGMSound(false);
  StartRoutine(Load());
}

Routine LoadingManager::Load() {
  const SceneLoad load;
  while (!load.isDone()) {
    const std::string text = LoadingText(load.progress());
    co_await Seconds{0.1f};
    progressLabel->text(text);
    co_await NextFrame{};
  }
  progressLabel->text("COMPLTETE");
  co_await Seconds{1};
}

}  // namespace vorne
