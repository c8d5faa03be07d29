#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/Report.h"
#include "playtest/Setup.h"

/// What the program can be asked to do. Each command prints its reports and returns what went wrong.
namespace vorne::playtest {

inline constexpr double kLongestRunMinutes = 40;

/// The settings on the command line. They hold over a journey's own.
struct Overrides {
  using Given = std::pair<const Setting*, std::string>;
  std::vector<Given> given;

  Setup Over(Setup setup = {}) const {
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
