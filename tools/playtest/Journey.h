#pragma once

#include <vector>

#include "playtest/Actions.h"
#include "playtest/Setup.h"

namespace vorne::playtest {

/// A scripted play-through, in the format that docs/playtest.md describes.
class Journey {
 public:
  /// Reads the whole text first, and throws with the name and the line's number at the first mistake.
  Journey(std::string name, const std::string& text, Setup defaults = {});

  /// The defaults, with the journey's own settings over them.
  const Setup& setup() const { return _setup; }

  /// Stops at the first line that fails, which counts as an error or a stall in the driver's tally.
  /// Returns the number of screenshots taken. Each one's labels go to `labels`, if it is given.
  int Run(Driver& driver, const std::filesystem::path& pictureFolder, std::ostream* labels = nullptr) const;

 private:
  struct Line {
    /// Where it stands and what it says.
    std::string source;
    Action action;
  };

  bool ReadSetting(Words& words);

  Setup _setup;
  std::vector<Line> _lines;
};

}  // namespace vorne::playtest
