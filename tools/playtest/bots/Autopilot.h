#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "playtest/bots/Bot.h"
#include "playtest/bots/StallWatch.h"

namespace vorne::playtest {

struct RunRecord {
  int kills = 0;
  /// What the purse gained from the start of the run until its result screen was done: the doubled drops.
  int gold = 0;
  double seconds = 0;
  /// How far into the run the ending scene came, if it did.
  std::optional<double> endingSeconds;
  /// Blows that the gunner took, and that he guarded just in time, as their sounds tell.
  int hits = 0, justGuards = 0;
};

/// The ending scene is showing. A run that leaves the battle for anywhere else has not reached it.
bool AtEnding(Driver& driver);

/// A bot that also finds its way through the menus, under a stall watch. It declines every offer.
/// Whatever it waits for in vain is thrown as a `Stall`.
class Autopilot {
 public:
  Autopilot(Driver& driver, const Skill& skill, std::uint64_t seed);
  /// With a bot that has played before and remembers it.
  Autopilot(Driver& driver, Bot& bot);

  /// From any screen to the start of a fight. With `skip` it buys the farthest start that the map offers.
  void StartRun(bool skip = false);
  /// Until the result screen is free to be used, or until the ending if that is far enough. After `minutes`
  /// it leaves through the pause panel.
  RunRecord PlayRun(double minutes, bool stopAtEnding = false);
  /// Plays and answers offers until `done` holds, for at most `limit` seconds.
  void PlayUntil(const std::function<bool()>& done, double limit, std::string_view what);

  /// Waits until the node can be pressed, scrolling its list if need be, and taps it.
  void Tap(const Node& node);
  void Tap(std::string_view path);
  /// Turns the wheel over a scrolling list, towards its end. False if the list did not move.
  bool ScrollOn(const Node& list);

 private:
  void Step();
  /// Now and then, taps the first of these that can be pressed.
  void TapAny(std::initializer_list<std::string_view> paths);
  void Await(const std::function<bool()>& done, double limit, std::string_view what,
             const std::function<void()>& meanwhile);

  Driver& _driver;
  std::optional<Bot> _ownBot;
  Bot& _bot;
  StallWatch _watch;
  double _nextLook = 0;
};

}  // namespace vorne::playtest
