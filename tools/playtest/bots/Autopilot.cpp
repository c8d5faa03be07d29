/*
 * Plays whole runs in small steps: the bot acts, the driver moves the world on, the stall watch
 * looks. Await repeats that step until a condition holds or its time is up, and calls a hook in
 * between, through which menus are tapped and lists scrolled. All limits are counted on the
 * driver's clock.
 */
#include "playtest/bots/Autopilot.h"

#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

using State = E::GAMESTATE;

constexpr double kSecondsBetweenLooks = 0.4;
constexpr double kMenuPatience = 60;
/// The count-up, the doubling and the prompts that follow them are over by then.
constexpr double kResultSeconds = 8;

// The instance is tested first, so outside a battle the answer is simply false.
bool IsIn(State state) { return GameManager::Instance() && Game()._gameState() == state; }
bool IsFighting() { return IsIn(State::PLAY) || IsIn(State::TUTORIAL); }

}  // namespace

bool AtEnding(Driver& driver) { return driver.world().SceneIndex() == kEndingScene; }

// `_bot` refers into `_ownBot`, which has to be declared before it so that the bot exists by then.
Autopilot::Autopilot(Driver& driver, const Skill& skill, std::uint64_t seed)
    : _driver(driver), _ownBot(std::in_place, driver, skill, seed), _bot(*_ownBot), _watch(driver) {}

// Here `_ownBot` stays empty, and the caller's bot has to outlive this object.
Autopilot::Autopilot(Driver& driver, Bot& bot) : _driver(driver), _bot(bot), _watch(driver) {}

void Autopilot::Step() {
  _bot.Act();
  _driver.Step();
  _watch.Look();
}

void Autopilot::TapAny(std::initializer_list<std::string_view> paths) {
  if (IsFighting() || _driver.Seconds() < _nextLook) return;
  // Set even if nothing is found: after a look at 10.0 s the next comes no sooner than 10.4 s.
  _nextLook = _driver.Seconds() + kSecondsBetweenLooks;
  for (const std::string_view path : paths) {
    const Node* node = FindVisible(path);
    // FindVisible falls back to a node that is covered, so reachability is tested again before the
    // next path gets its turn.
    if (node && IsReachable(*node)) return _driver.Tap(DesignToScreen(CentreOf(*node)));
  }
}

void Autopilot::Await(const std::function<bool()>& done, double limit, std::string_view what,
                      const std::function<void()>& meanwhile) {
  // The condition comes before the deadline, so one that already holds costs no step, and one that
  // comes true in the last step still counts.
  for (const double end = _driver.Seconds() + limit; !done(); Step()) {
    if (_driver.Seconds() > end) throw Stall(fmt::format("waited {} s for {}", limit, what));
    meanwhile();
  }
}

void Autopilot::PlayUntil(const std::function<bool()>& done, double limit, std::string_view what) {
  Await(done, limit, what, [this] {
    if (IsIn(State::OVER)) TapAny({"GoldCancel", "ErrorConfirm", "ReviewLater", "CanSkipCancel"});
    if (AtEnding(_driver)) TapAny({"FightOn"});
  });
  // Otherwise the bot's fingers would stay down while the caller taps.
  _bot.LetGo();
}

void Autopilot::StartRun(bool skip) {
  Await(IsFighting, kMenuPatience, "a run to start", [&] {
    TapAny({"BuffCancel", "ReviewLater", "CanSkipCancel", "Result/Retry",
            skip ? "SkipMap/Skip" : "SkipMap/Start", "StartButton", "FightOn"});
  });
}

RunRecord Autopilot::PlayRun(double minutes, bool stopAtEnding) {
  RunRecord run;
  const double start = _driver.Seconds();
  const int purse = Data()._coin();
  const auto heard = [&](const char* sound) { return _driver.mixer().TimesPlayed(sound); };
  const int hits = heard("SFX_PlayerHit"), justGuards = heard("SFX_JustGuard");
  // Asked at every step, it also keeps the record up to date, so the kills last seen survive the
  // battle's end.
  const auto isOver = [&] {
    run.seconds = _driver.Seconds() - start;
    if (AtEnding(_driver)) {
      if (!run.endingSeconds) run.endingSeconds = run.seconds;
      return stopAtEnding;
    }
    // Between the ending and the endless wave it passes through the loading screen; the title ends the run.
    if (!GameManager::Instance()) return _driver.world().SceneIndex() == kTitleScene;
    run.kills = Game().GameScore();
    // Time alone does not end the run outside PLAY, because the way out below, Escape and the
    // pause panel, is taken only from there.
    return Game().IsGameResultActive() || (run.seconds >= minutes * 60 && IsIn(State::PLAY));
  };
  // For 10 minutes the limit is 720 s: the run's own 600, and 120 more for play to resume.
  PlayUntil(isOver, minutes * 60 + 2 * kMenuPatience, "the run to end");

  if (IsIn(State::PLAY)) {
    _driver.TapKey(Key::Escape);
    if (IsIn(State::PAUSED)) Tap("PausePanel/TitleButton");
  } else if (IsIn(State::OVER)) {
    const double settled = _driver.Seconds() + kResultSeconds;
    PlayUntil([&] { return _driver.Seconds() > settled && Popups().Stack().empty(); }, kMenuPatience,
              "the result");
  }
  run.gold = Data()._coin() - purse;
  run.hits = heard("SFX_PlayerHit") - hits;
  run.justGuards = heard("SFX_JustGuard") - justGuards;
  return run;
}

void Autopilot::Tap(const Node& node) {
  const ScrollView* list = node.GetAbove<ScrollView>();
  Await([&] { return IsReachable(node); }, kMenuPatience, node.Path(),
        [&] {
          if (!list) return;
          // One sign serves lists of either direction. A node at (0, -300) from the list's centre
          // gives 300 and turns by -1, towards the end; one at (-200, 0) gives -200 and turns by
          // 1.
          const Vec2 away = CentreOf(node) - CentreOf(list->node());
          _driver.TurnWheel(DesignToScreen(CentreOf(list->node())), away.x - away.y > 0 ? -1 : 1);
          _driver.Wait(kSecondsBetweenLooks);
        });
  _driver.Tap(DesignToScreen(CentreOf(node)));
  _driver.Wait(kSecondsBetweenLooks);
}

bool Autopilot::ScrollOn(const Node& list) {
  const ScrollView* view = list.Get<ScrollView>();
  if (!view) return false;
  const Vec2 before = view->content().position;
  _driver.TurnWheel(DesignToScreen(CentreOf(list)), -1);
  _driver.Wait(kSecondsBetweenLooks);
  return view->content().position != before;
}

void Autopilot::Tap(std::string_view path) {
  // Being visible and being reachable are waited for in turn, each with its own 60 s.
  Await([&] { return FindVisible(path); }, kMenuPatience, path, [] {});
  Tap(*FindVisible(path));
}

}  // namespace vorne::playtest
