#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "playtest/Report.h"
#include "playtest/Words.h"

namespace vorne::playtest {

class Driver;

/// A journey under way.
struct Trip {
  Driver& driver;
  std::filesystem::path pictureFolder;
  int pictures = 0;
  /// Where each screenshot's labels are written, a JSON object a line; null for nowhere.
  std::ostream* labels = nullptr;
  /// The fingers that `hold` put down, by the word that named their place.
  std::map<std::string, int> held;
};

/// One line of a journey. It throws if it fails.
using Action = std::function<void(Trip&)>;

/// Takes an action off the line. Throws if the words make none.
Action ReadAction(Words& words);

}  // namespace vorne::playtest
