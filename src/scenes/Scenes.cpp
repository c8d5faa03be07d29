#include "scenes/Scenes.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/save/TKManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalTextDataIOManager.h"
#include "foundation/utility/ZQStorage.h"

namespace vorne {
namespace {

/// A gap in the package is better told in one line now than by a string of errors behind the splash.
void RequirePackage() {
  for (const char* sheet :
       {TKManager::SHEETNAME_SAVEDATA, TKManager::SHEETNAME_ITEMDATA, TKManager::SHEETNAME_COSTUMEDATA,
        TKManager::SHEETNAME_NACHIEVEDATA, LocalTextDataIOManager::SHEETNAME_LOCALTEXT})
    Files::ReadOrThrow(ZQ::ResourcePath(std::string(TKManager::PATH_RESOURCE) + sheet));
  SoundManager::RequirePack();
}

}  // namespace

void StartGame(World& world, const GameOptions& options) {
  if (options.saveKey.size() != GameOptions::kSaveKeyLength)
    throw std::runtime_error("the save key must be " + std::to_string(GameOptions::kSaveKeyLength) +
                             " characters long");
  RequirePackage();
  GameOptions::Current(options);
  LocalTextData::ClearText();

  world.RegisterScene(kLaunchScene, BuildLaunchScene);
  world.RegisterScene(kTitleScene, BuildTitleScene);
  world.RegisterScene(kBattleScene, BuildBattleScene);
  world.RegisterScene(kLoadingScene, BuildLoadingScene);
  world.RegisterScene(kEndingScene, BuildEndingScene);
  world.LoadScene(kLaunchScene);
}

}  // namespace vorne
