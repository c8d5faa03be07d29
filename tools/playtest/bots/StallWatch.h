#pragma once

#include <map>
#include <string_view>

namespace vorne::playtest {

class Driver;

/// Notices a state, a unit or a screen that has stopped making progress.
class StallWatch {
 public:
  explicit StallWatch(Driver& driver) : _driver(driver) {}

  /// After every step. Throws a `Stall` when it finds one.
  void Look();

 private:
  /// The same thing that has been so, without a break, for some time.
  struct Spell {
    int what = 0;
    double seconds = 0;
  };

  void Check(std::string_view name, const void* subject, bool holds, double limit, int what = 0);
  void CheckBattle();

  Driver& _driver;
  int _steps = 0;
  int _sceneLoads = 0;
  std::map<std::pair<std::string_view, const void*>, Spell> _spells;
};

}  // namespace vorne::playtest
