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

namespace {

constexpr double kStartUpSeconds = 10;

/// Every label as the scenes build it, the hidden ones too, breaks its lines as the layout's rules say and
/// writes its numbers with the marks of the language that `overrides` give the game.
Tally CheckLineBreaks(const Overrides& overrides) {
  Driver driver(overrides.Over());
  if (!driver.WaitUntil([&] { return driver.world().SceneIndex() == kTitleScene; }, kStartUpSeconds)) {
    driver.ReportStall("the game does not start");
    return driver.tally();
  }
  for (const int scene : {kBattleScene, kEndingScene, kTitleScene}) {
    driver.world().LoadScene(scene);
    driver.Wait(1);
    for (const Label* label : driver.world().root().GetAllBelow<Label>()) {
      if (label->text().empty()) continue;
      for (const std::string& fault : LineFaultsOf(*label))
        Log::Error(fmt::format("{} {} \"{}\" {}", Data()._languageKey(), label->node().Path(), label->text(),
                               fault));
    }
    CheckNumbersDrawn(driver.world().root(), Data()._languageKey());
  }
  return driver.tally();
}

}  // namespace

Tally RunCheck(const Overrides& overrides, const std::filesystem::path& sourceFolder) {
  Tally tally;
  // Unless one is asked for, in each language that a player can have.
  for (const auto& [inLanguage, column] : overrides.InEachLanguage()) tally += CheckLineBreaks(inLanguage);

  // Start-up checks the tables, and building a scene asks for every sprite, rig and effect that it uses.
  Driver driver(overrides.Over());
  if (driver.WaitUntil([&] { return driver.world().SceneIndex() == kTitleScene; }, kStartUpSeconds)) {
    for (const int scene : {kBattleScene, kEndingScene, kTitleScene}) {
      driver.world().LoadScene(scene);
      driver.Wait(1);
    }
    CheckTextSheet(*DataContainer::localTextDataInfoTableList);
    CheckDescriptions(Data());
    CheckNamesInCode(sourceFolder);
    CheckClips(Data());
  } else {
    driver.ReportStall("the game does not start");
  }
  tally += driver.tally();
  Report(tally).Print();
  return tally;
}

}  // namespace vorne::playtest
