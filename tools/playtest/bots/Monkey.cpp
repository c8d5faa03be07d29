/*
 * Acts at random until the time is up: a loop carries out one action after another through the
 * driver, drawing its choices from a seeded stream. Time passes in a single waiting method that
 * steps the game and has the stall watch look after each step, so a stall surfaces as an exception
 * out of whichever action was under way. Two moods take turns. In one a bot fights whenever a
 * battle is running, with short disturbances between its stretches; in the other even a battle
 * gets nothing but random input.
 */
#include "playtest/bots/Monkey.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/StallWatch.h"

namespace vorne::playtest {
namespace {

class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed)
      : _driver(driver), _random(seed), _bot(driver, SkillNamed("expert"), seed), _watch(driver) {}

  void DoSomething() {
    if (_driver.device().QuitRequested()) return Relaunch();
    if (_driver.Seconds() > _moodUntil) ChangeMood();
    if (_plays && GameManager::Instance() && !Game().HasEnded() &&
        Game()._gameState() != E::GAMESTATE::READY) {
      return Interrupt();
    }

    const int roll = _random.Int(0, 100);
    if (roll < 45) {
      Hold(SomeButton(), _random.Int(0, 4) == 0 ? 0.6f : 0.03f);
    } else if (roll < 55) {
      // Two fingers in the same step.
      const int other = _driver.Press(SomeButton());
      // A longest hold of 0 still lasts one step, and both fingers are down in it.
      Hold(SomeButton(), 0);
      _driver.Release(other);
    } else if (roll < 65) {
      Hold(SomePlace(), 0.05f, _random.Int(0, 5) == 0 ? kHardPress : 1);
    } else if (roll < 72) {
      const Vec2 from = SomeButton();
      _driver.Drag(from, SomePlace(), _random.Float(0.05f, 0.4f));
    } else if (roll < 75) {
      const Vec2 over = SomePlace();
      _driver.TurnWheel(over, _random.Float(-3, 3));
    } else if (roll < 90) {
      HoldKey(static_cast<Key>(_random.Int(0, static_cast<int>(Key::Count))));
    } else if (roll < 94) {
      LookAway();
    } else if (roll < 95) {
      // The hours may be negative, so the clock can also jump back.
      _driver.clock().Advance(std::chrono::hours(_random.Int(-3, 30)));
    } else {
      Wait(_random.Float(0, 5));
    }
    Wait(_random.Int(0, 3) == 0 ? 0 : _random.Float(0, 0.5f));
  }

 private:
  static constexpr float kHardPress = 7;

  void ChangeMood() {
    _plays = !_plays;
    // The mood has already flipped here: a playing one lasts 10 to 900 seconds, the other at most
    // 120.
    _moodUntil = _driver.Seconds() + _random.Float(10, _plays ? 900 : 120);
    _bot.LetGo();
  }

  /// Lets the bot play a while, then breaks in at an arbitrary moment without leaving the run.
  void Interrupt() {
    for (int steps = _random.Int(1, 400); steps > 0; --steps) {
      _bot.Act();
      Wait(0);
    }
    if (!GameManager::Instance() || Game().HasEnded()) return _bot.LetGo();
    const int roll = _random.Int(0, 4);
    if (roll == 0) LookAway();
    if (roll == 1) HoldKey(Key::Escape);
    if (roll == 2) HoldKey(_random.Int(0, 2) == 0 ? Key::A : Key::D);
    // Escape or the lost focus may have left the battle paused, and a second Escape resumes it.
    // The instance is asked for again because the waits above run the game on.
    if (GameManager::Instance() && Game()._testPaused) HoldKey(Key::Escape);
  }

  void Relaunch() {
    _bot.LetGo();
    _driver.Relaunch();
  }

  void Wait(float seconds) {
    const double end = _driver.Seconds() + seconds;
    // The body runs before the test, so a wait of 0 still takes one step and the game gets to see
    // the latest press or release.
    do {
      _driver.Step();
      _watch.Look();
    } while (_driver.Seconds() < end);
  }

  void Hold(Vec2 place, float longest, float pressure = 1) {
    const int finger = _driver.Press(place, pressure);
    Wait(_random.Float(0, longest));
    _driver.Release(finger);
  }

  void HoldKey(Key key) {
    _driver.SetKey(key, true);
    Wait(_random.Float(0, 0.4f));
    _driver.SetKey(key, false);
    Wait(0);
  }

  void LookAway() {
    _bot.LetGo();
    _driver.SetFocus(false);
    Wait(_random.Float(0, 3));
    _driver.SetFocus(true);
    Wait(0);
  }

  Vec2 SomePlace() {
    // Drawn in a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open.
    const float x = _random.Float();
    return Vec2(x, _random.Float()) * _driver.world().ScreenSize();
  }

  Vec2 SomeButton() {
    const std::vector<Node*> buttons = ReachableButtons();
    if (buttons.empty()) return SomePlace();
    return DesignToScreen(CentreOf(*buttons[_random.Int(0, static_cast<int>(buttons.size()))]));
  }

  Driver& _driver;
  RandomStream _random;
  Bot _bot;
  StallWatch _watch;
  bool _plays = true;
  double _moodUntil = 0;
};

}  // namespace

// The limit is compared with the driver's own count of seconds, and only between actions, so the
// last one may run past it.
void RunAmok(Driver& driver, double minutes, std::uint64_t seed) {
  Monkey monkey(driver, seed);
  while (driver.Seconds() < minutes * 60) monkey.DoSomething();
}

}  // namespace vorne::playtest
