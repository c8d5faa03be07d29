/*
 * Binds a script's lines to actions before anything runs, then plays them against a driver in
 * order. Settings are accepted until the first action is stored, so the setup is final once the
 * constructor returns. A run ends at the first action that throws.
 */
#include "playtest/Journey.h"

#include <fmt/core.h>

#include <sstream>

#include "playtest/Driver.h"

namespace vorne::playtest {

Journey::Journey(std::string name, const std::string& text, Setup defaults) : _setup(std::move(defaults)) {
  std::istringstream stream(text);
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    const std::string source = fmt::format("{}:{}: {}", name, ++number, line);
    try {
      Words words(line);
      if (words.Empty()) continue;
      // Once an action is stored, ReadSetting is not tried, so a late "seed 3" goes to ReadAction.
      if (!_lines.empty() || !ReadSetting(words)) _lines.push_back({source, ReadAction(words)});
      if (!words.Empty()) throw std::runtime_error("\"" + words.Take("") + "\" is one word too many");
    } catch (const std::exception& error) {
      throw std::runtime_error(source + ": " + error.what());
    }
  }
}

bool Journey::ReadSetting(Words& words) {
  for (const Setting& setting : Settings()) {
    if (!words.Accept(setting.name)) continue;
    setting.apply(_setup, words.Take("the value"));
    return true;
  }
  return false;
}

int Journey::Run(Driver& driver, const std::filesystem::path& pictureFolder, std::ostream* labels) const {
  Trip trip{driver, pictureFolder, 0, labels};
  for (const Line& line : _lines) {
    // Stall derives from runtime_error, so its handler has to come first, or a stall would be
    // logged as an error.
    try {
      line.action(trip);
    } catch (const Stall& stall) {
      driver.ReportStall(line.source + ": " + stall.what());
      break;
    } catch (const std::exception& error) {
      Log::Error(line.source + ": " + error.what());
      break;
    }
  }
  return trip.pictures;
}

}  // namespace vorne::playtest
