/*
 * Lets bots play the game unattended and prints what came of it. Each command builds one Driver
 * from the overrides and keeps it for all its runs, so saves and tallies carry over from run to
 * run. A Stall ends the playing but not the command: it is counted in the driver's tally, and a
 * report is still printed. In a career, BossClock follows the fights through the driver's step
 * callback.
 */
#include <fmt/core.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/EnemyManager.h"
#include "foundation/data/DataManager.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/bots/Autopilot.h"
#include "playtest/bots/Monkey.h"
#include "playtest/bots/Shopper.h"

namespace vorne::playtest {
namespace {

/// A career that takes more runs than this is going nowhere.
constexpr int kMostRuns = 300;

/// For the balance notes: how long each boss took to fall the first time that he fell, from the end of his
/// entrance to his death.
class BossClock {
 public:
  // Has to be called on each step, as it learns of a fight's start and end only by looking. If a
  // boss is first seen ready at 100 s and dead at 142.5 s, his time is 42.5 s.
  void Look(double now) {
    const EnemyBoss* boss = GameManager::Instance() ? Game()._enemyManager->_bossEnemy : nullptr;
    // Without a boss the game's state is not asked for, since there may be no game manager to ask.
    const E::GAMESTATE state = boss ? Game()._gameState() : E::GAMESTATE::MENU;
    if (!_since) {
      if (boss && boss->_live && !boss->_notReady && state == E::GAMESTATE::PLAY) {
        _since = now;
        _name = boss->node().name == EnemyBoss::kLastBossName ? Data()._gameSettings._finalBossID
                                                              : boss->node().name;
      }
    } else if (!boss || state == E::GAMESTATE::TIMEOUT || state == E::GAMESTATE::OVER) {
      // A fight that was lost or left does not count; the next attempt is timed from its own
      // start.
      _since.reset();
    } else if (!boss->_live || state == E::GAMESTATE::BOSS_DEAD) {
      // He may be gone before his death's close-up begins.
      _firstWins.try_emplace(_name, now - *_since);
      _since.reset();
    }
  }
  void AddTo(Report& report) const {
    for (const auto& [name, seconds] : _firstWins) report.Add(name, seconds);
  }

 private:
  // Empty while no fight is being timed.
  std::optional<double> _since;
  std::string _name;
  // Filled with try_emplace, so a later win over the same boss leaves the first time standing.
  std::map<std::string, double> _firstWins;
};

/// Plays one run and prints its line.
void PlayAndReport(Driver& driver, Autopilot& pilot, double minutes) {
  const auto start = std::chrono::steady_clock::now();
  pilot.StartRun();
  const RunRecord run = pilot.PlayRun(minutes);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  // The tally adds up over the driver's life, so the line of a second run includes the errors of
  // the first.
  Report report(driver.tally());
  report.Add("kills", run.kills)
      .Add("gold", run.gold)
      .Add("hits", run.hits)
      .Add("just_guards", run.justGuards);
  report.AddFlag("ending", run.endingSeconds.has_value());
  // Left out of the line when the run did not reach the ending.
  if (run.endingSeconds) report.Add("ending_seconds", *run.endingSeconds);
  report.Add("game_seconds", run.seconds).Add("wall_seconds", took.count());
  report.Add("routines", static_cast<double>(driver.world().RoutineCount()))
      .Add("rss_mb", ResidentMegabytes());
  report.Print();
}

}  // namespace

Tally RunRuns(const Overrides& overrides, const std::string& bot, int count, double minutes) {
  const Setup setup = overrides.Over();
  Driver driver(setup);
  Autopilot pilot(driver, SkillNamed(bot), setup.seed);
  try {
    for (int i = 0; i < count; ++i) PlayAndReport(driver, pilot, minutes);
  } catch (const Stall& stall) {
    driver.ReportStall(stall.what());
    // The run that stalled never got to print its own line, so this one carries the tally alone.
    Report(driver.tally()).Print();
  }
  return driver.tally();
}

Tally RunCareer(const Overrides& overrides, const std::string& bot) {
  const Setup setup = overrides.Over({.profile = Profile::Fresh});
  Driver driver(setup);
  Autopilot pilot(driver, SkillNamed(bot), setup.seed);
  BossClock bosses;
  // Steps taken while shopping call this too.
  driver.onStep = [&](double, double) { bosses.Look(driver.Seconds()); };
  int runs = 0, runsWithPurchase = 0;
  bool ending = false;
  try {
    while (!ending && runs < kMostRuns) {
      pilot.StartRun();
      const RunRecord run = pilot.PlayRun(kLongestRunMinutes, true);
      ending = run.endingSeconds.has_value();
      const int bought = GoShopping(pilot);
      // Adds 1 for a run with purchases, however many there were.
      runsWithPurchase += bought > 0;
      // The run is counted here, after the shopping, so one that stalls before this is not in the
      // total.
      Log::Info(fmt::format("run {}: {} kills, {} gold, {} hits, {} just guards, {:.0f} s, bought {}", ++runs,
                            run.kills, run.gold, run.hits, run.justGuards, run.seconds, bought));
    }
  } catch (const Stall& stall) {
    driver.ReportStall(stall.what());
  }
  Report report(driver.tally());
  report.Add("runs", runs)
      .Add("runs_with_purchase", runsWithPurchase)
      .Add("game_hours", driver.Seconds() / 3600)
      .AddFlag("ending", ending);
  bosses.AddTo(report);
  report.Print();
  return driver.tally();
}

Tally RunMonkey(const Overrides& overrides, double minutes) {
  const Setup setup = overrides.Over();
  Driver driver(setup);
  try {
    RunAmok(driver, minutes, setup.seed);
  } catch (const Stall& stall) {
    driver.ReportStall(stall.what());
  }
  // Rounded because the division of two doubles may land just beside the whole number.
  Report(driver.tally()).Add("steps", std::round(driver.Seconds() / kStepSeconds)).Print();
  return driver.tally();
}

}  // namespace vorne::playtest
