#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/Report.h"
#include "playtest/Setup.h"

/// What the program can be asked to do. Each command prints its reports and returns what went wrong.
namespace vorne::playtest {

/// The settings on the command line. They hold over a journey's own.
struct Overrides {
  std::vector<std::pair<const Setting*, std::string>> given;

  Setup Over(Setup setup = {}) const {
    for (const auto& [setting, value] : given) setting->apply(setup, value);
    return setup;
  }
};

/// Plays one journey; "-" reads it from the standard input.
Tally RunScript(const Overrides& overrides, const std::filesystem::path& file,
                const std::filesystem::path& pictureFolder);

/// Plays every journey in `journeyFolder` for its screenshots, then draws a contact sheet of every rig.
Tally RunGallery(const Overrides& overrides, const std::filesystem::path& journeyFolder,
                 const std::filesystem::path& pictureFolder);

}  // namespace vorne::playtest
