#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/Report.h"
#include "playtest/Setup.h"

/// What the program can be asked to do. Each command prints its reports and returns what went wrong.
namespace vorne::playtest {

inline constexpr double kLongestRunMinutes = 40;

/// The settings on the command line, over those of the environment. They hold over a journey's own.
struct Overrides {
  /// Read from the environment as the game reads it, so that its saves are the player's.
  GameOptions environment;
  using Given = std::pair<const Setting*, std::string>;
  std::vector<Given> given;

  /// Whether a language is among them.
  bool NameALanguage() const;
  /// With each language that a player can have, or only the one named among them, and that language's column.
  std::vector<std::pair<Overrides, std::string>> InEachLanguage() const;

  Setup Over(Setup setup = {}) const {
    // Those that only the environment sets; the rest are settings of their own.
    setup.game.saveKey = environment.saveKey;
    setup.game.storeUrl = environment.storeUrl;
    for (const auto& [setting, value] : given) setting->apply(setup, value);
    return setup;
  }
};

/// Plays one journey; "-" reads it from the standard input.
Tally RunScript(const Overrides& overrides, const std::filesystem::path& file,
                const std::filesystem::path& pictureFolder);

/// Plays every journey in `journeyFolder` for its screenshots, then draws a contact sheet of every rig.
/// Without a language among the overrides, it plays them in each language, a folder each. Beside the
/// pictures, labels.jsonl holds every visible label of each.
Tally RunGallery(const Overrides& overrides, const std::filesystem::path& journeyFolder,
                 const std::filesystem::path& pictureFolder);

/// Lets a bot play `count` runs, each for `minutes` at most.
Tally RunRuns(const Overrides& overrides, const std::string& bot, int count, double minutes);

/// Lets a bot play from an empty save folder to the ending, shopping between runs.
Tally RunCareer(const Overrides& overrides, const std::string& bot);

Tally RunMonkey(const Overrides& overrides, double minutes);

/// Holds the tables, texts, clips and sounds against each other and against the code.
Tally RunCheck(const Overrides& overrides, const std::filesystem::path& sourceFolder);

/// Times the busiest fights, drawn.
Tally RunBench(const Overrides& overrides);

}  // namespace vorne::playtest
