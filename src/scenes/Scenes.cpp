#include "scenes/Scenes.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "foundation/save/TKManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/DataIOManager.h"
#include "foundation/text/LocalTextData.h"

namespace vorne {
namespace {

/// A gap in the package is better told in one line now than by a string of errors behind the splash.
void RequirePackage() {
  TKManager::RequireDefaults();
  DataIOManager::RequireTexts();
  SoundManager::RequirePack();
}

}  // namespace

void StartGame(World& world, const GameOptions& options) {
  if (options.saveKey.size() != GameOptions::kSaveKeyLength)
    throw std::runtime_error("the save key must be " + std::to_string(GameOptions::kSaveKeyLength) +
                             " characters long");
  GameOptions::Current(options);
  RequirePackage();
  // Before the splash, and before a sheet is set aside or written.
  TKManager::RequireReadableSaves();
  LocalTextData::ClearText();

  world.RegisterScene(kLaunchScene, BuildLaunchScene);
  world.RegisterScene(kTitleScene, BuildTitleScene);
  world.RegisterScene(kBattleScene, BuildBattleScene);
  world.RegisterScene(kLoadingScene, BuildLoadingScene);
  world.RegisterScene(kEndingScene, BuildEndingScene);
  world.LoadScene(kLaunchScene);
}

}  // namespace vorne
