#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/text/DataContainer.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "playtest/checks/Checks.h"

namespace vorne::playtest {

Tally RunCheck(const Overrides& overrides, const std::filesystem::path& sourceFolder) {
  constexpr double kStartUpSeconds = 10;
  Driver driver(overrides.Over());

  // Start-up checks the tables, and building a scene asks for every sprite, rig and effect that it uses.
  if (driver.WaitUntil([&] { return driver.world().SceneIndex() == kTitleScene; }, kStartUpSeconds)) {
    for (const int scene : {kBattleScene, kEndingScene, kTitleScene}) {
      driver.world().LoadScene(scene);
      driver.Wait(1);
      // Every label as the scene builds it, the hidden ones too, breaks its lines as the layout's rules say.
      for (const Label* label : driver.world().root().GetAllBelow<Label>()) {
        if (label->text().empty()) continue;
        for (const std::string& fault : LineFaultsOf(*label))
          Log::Error(fmt::format("{} \"{}\" {}", label->node().Path(), label->text(), fault));
      }
      CheckNumbersDrawn(driver.world().root(), Data()._languageKey());
    }
    CheckTextSheet(*DataContainer::localTextDataInfoTableList);
    CheckDescriptions(Data());
    CheckNamesInCode(sourceFolder);
    CheckClips(Data());
  } else {
    driver.ReportStall("the game does not start");
  }
  Report(driver.tally()).Print();
  return driver.tally();
}

}  // namespace vorne::playtest
