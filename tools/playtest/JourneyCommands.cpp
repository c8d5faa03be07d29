/*
 * Runs journeys, singly or as a gallery, and prints one report for the whole command. Play gives
 * each journey a driver of its own and copies the results out before that driver goes. The gallery
 * repeats its journeys for each entry of InEachLanguage, then draws the rigs, and adds everything
 * up in one tally. A language that was asked for narrows those runs to one.
 */
#include <fstream>
#include <ranges>
#include <set>

#include "app/Options.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Language.h"
#include "engine/render/Assets.h"
#include "foundation/text/LocalTextData.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/Journey.h"
#include "playtest/checks/Checks.h"
#include "preview/ContactSheet.h"

namespace vorne::playtest {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  Tally tally;
  int pictures = 0;
  double seconds = 0;
};

Outcome Play(const Overrides& overrides, const fs::path& file, const fs::path& pictureFolder,
             std::ostream* labels = nullptr) {
  // The journey is read before the driver exists, because its settings help decide how the game
  // starts. The file name "-" reads the journey from standard input.
  const Journey journey(file.string(), Files::ReadOrThrow(file == "-" ? "/dev/stdin" : file),
                        {.language = LanguageOfEnvironment(), .game = GameOptionsOfEnvironment()});
  Driver driver(overrides.Over(journey.setup()));
  const int pictures = journey.Run(driver, pictureFolder, labels);
  return {driver.tally(), pictures, driver.Seconds()};
}

int DrawRigs(const fs::path& folder) {
  fs::create_directories(folder);
  int pictures = 0;
  for (const std::string& rig : Assets::RigNames()) {
    // A widget's clips are seen on its own screen.
    if (!Assets::GetRig(rig)->isFigure) continue;
    // A rig is counted after DrawRig returns, so one that throws adds no picture.
    Log::Guarded(rig, [&] {
      preview::DrawRig(rig, {}, folder / (rig + ".png"));
      ++pictures;
    });
  }
  return pictures;
}

const Setting& LanguageSetting() {
  return *std::ranges::find(Settings(), std::string_view("language"), &Setting::name);
}

}  // namespace

// Settings are told apart by address, which works because Settings() views one static table.
bool Overrides::NameALanguage() const {
  return std::ranges::count(given, &LanguageSetting(), &Given::first) > 0;
}

std::vector<std::pair<Overrides, std::string>> Overrides::InEachLanguage() const {
  // Searched from the back, so the last mention gives the name: DE followed by ko_KR is labelled
  // ko_KR.
  const auto named = std::ranges::find(given | std::views::reverse, &LanguageSetting(), &Given::first);
  if (named != given.rend()) return {{*this, named->second}};
  std::vector<std::pair<Overrides, std::string>> each;
  for (int language = 0; language < kLanguages; ++language) {
    const std::string column = LocalTextData::ColumnOf(static_cast<ZQ::ZQ_LANGUAGE>(language));
    // A player whose system is set to Italian reads English.
    if (column == "IT") continue;
    // Each language works on a copy, so one language's entry does not pile up on the next.
    Overrides inColumn = *this;
    inColumn.given.emplace_back(&LanguageSetting(), column);
    each.emplace_back(std::move(inColumn), column);
  }
  return each;
}

Tally RunScript(const Overrides& overrides, const fs::path& file, const fs::path& pictureFolder) {
  const Outcome outcome = Play(overrides, file, pictureFolder);
  Report(outcome.tally)
      .AddText("journey", file.stem().string())
      .Add("game_seconds", outcome.seconds)
      .Add("pictures", outcome.pictures)
      .Print();
  return outcome.tally;
}

Tally RunGallery(const Overrides& overrides, const fs::path& journeyFolder, const fs::path& pictureFolder) {
  // A directory is listed in no particular order; the set sorts the paths, so the journeys play in
  // the same order each time.
  std::set<fs::path> journeys;
  for (const auto& entry : fs::directory_iterator(journeyFolder))
    if (entry.path().extension() == ".journey") journeys.insert(entry.path());
  if (journeys.empty()) throw std::runtime_error("there are no journeys in " + journeyFolder.string());

  // Unless one language is asked for, each that a player can have gets a folder of its own.
  std::vector<std::pair<Overrides, fs::path>> runs;
  for (auto& [settings, column] : overrides.InEachLanguage())
    runs.emplace_back(std::move(settings),
                      overrides.NameALanguage() ? pictureFolder : pictureFolder / column);

  Tally tally;
  int pictures = 0;
  for (const auto& [settings, folder] : runs) {
    fs::create_directories(folder);
    // Opened once for the folder, outside the journey loop, since opening it again would empty it.
    std::ofstream labels(folder / "labels.jsonl");
    for (const fs::path& journey : journeys) {
      const Outcome outcome = Play(settings, journey, folder, &labels);
      tally += outcome.tally;
      pictures += outcome.pictures;
    }
  }
  pictures += DrawRigs(pictureFolder / "rigs");
  // The rigs are drawn without a driver to tally for them, so errors logged meanwhile are
  // collected from the log here.
  tally.errors += static_cast<int>(Log::TakeErrors().size());
  Report(tally).Add("pictures", pictures).Print();
  return tally;
}

}  // namespace vorne::playtest
