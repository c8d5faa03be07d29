/*
 * Serves the pause panel's buttons: resuming is left to the GameManager, while leaving drops the
 * back-key handler and restores normal time before the title loads.
 */
#include "battle/flow/GamePauseManager.h"

#include "battle/flow/GameManager.h"
#include "engine/core/World.h"
#include "foundation/SceneIndex.h"
#include "foundation/popup/PopupManager.h"

namespace vorne {

void GamePauseManager::OnGameResume() { Game().OnGamePause(); }

void GamePauseManager::OnGameGoTitle() {
  Popups()._backKeyDefaultState = false;
  Game().DeleteBackKetDelegate();
  Time::SetScale(1);
  World::Get().LoadScene(kTitleScene);
}

}  // namespace vorne
