#include <fmt/core.h>

#include <optional>

#include "enemies/FieldFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/StallWatch.h"

// A boss's road runs from his entrance through his fight and his death to the next wave's first enemy. The
// last one goes on by the pendant and Baal to the ending. These tests break in on it, step by step.
namespace vorne {
namespace {

using State = E::GAMESTATE;

constexpr int kLastWave = kWaves - 1;
/// One road for each body, and the last.
constexpr int kRoads[] = {0, 1, 2, 3, kLastWave};
/// Long enough for a blow or two. After that the next shot kills.
constexpr int kFightSteps = 200;
constexpr int kLongestRoadSteps = 90 * 60;
/// A hit's slow motion is over well within this, so one break is judged before the next can mend it.
constexpr int kLongestSlowSteps = 60;
constexpr int kStepsBetweenBreaks = 90;

enum class Break { Pause, GlanceAway, StayAway };

class BossRoadTest : public FieldFixture {
 protected:
  /// Breaks in after `first` steps, and then again and again to the road's end.
  void BreakInOn(int wave, Break kind, int first) {
    SCOPED_TRACE(fmt::format("wave {}, break {}, from step {}", wave, static_cast<int>(kind), first));
    SetOut(wave);
    for (int steps = first; Travel(steps); steps = kStepsBetweenBreaks) BreakIn(kind);
    if (!GameManager::Instance()) return;
    EXPECT_EQ(Game().GameScore(), (wave + 1) * kKillsPerWave);
    EXPECT_TRUE(IsVisible("AttackButton"));
    ExpectPlainView();
  }

  /// False if the road is shorter than that.
  bool TimeOutOn(int wave, int step) {
    SCOPED_TRACE(fmt::format("wave {}, time-out at step {}", wave, step));
    SetOut(wave);
    // The gauge cannot end a run that is won.
    if (!Travel(step) || Game().GameScore() == kEndingScore) return false;
    const int score = Game().GameScore();
    Game().GameTimeOut();
    StepUntil([] { return Game().IsGameResultActive(); });
    // Whatever was under way has its time to come back to life.
    for (int i = 0; i < 7 * 60; ++i) Step();
    EXPECT_EQ(Game()._gameState(), State::OVER);
    EXPECT_EQ(Game().GameScore(), score);
    EXPECT_FALSE(Boss()._live && Boss().node().IsShown());
    ExpectPlainView();
    return true;
  }

 private:
  void SetOut(int wave) {
    CallBoss(wave);
    Data()._gameSettings._adRatebuff = 0;
    _watch.emplace(game());
    _gunner.emplace(game(), playtest::SkillNamed("firer"), 1);
    _steps = _fightSteps = _slowSteps = 0;
  }

  bool HasArrived() { return game().world().SceneIndex() == kEndingScene || !Manager()._enemyLive.empty(); }

  /// False once the road has ended.
  bool Travel(int steps) {
    for (; steps > 0 && !HasArrived(); --steps) Step();
    return !HasArrived();
  }

  void StepUntil(const std::function<bool()>& done) {
    while (!done()) Step();
  }

  void Step() {
    if (++_steps > kLongestRoadSteps) throw std::runtime_error("the road does not end");
    _gunner->Act();
    game().Step();
    _watch->Look();
    if (!GameManager::Instance() || Game()._testPaused) return;

    const State state = Game()._gameState();
    const bool closeUp = state == State::BOSS_APPEAR || state == State::BOSS_DEAD;
    _slowSteps = Time::Scale() < 1 && !closeUp ? _slowSteps + 1 : 0;
    if (_slowSteps > kLongestSlowSteps) throw std::runtime_error("the slow motion is stuck");
    if (!closeUp && Game()._uiObject->alpha() < 1) throw std::runtime_error("the HUD is hidden");

    _fightSteps = Boss()._live && !Boss()._notReady ? _fightSteps + 1 : 0;
    if (_fightSteps < kFightSteps) return;
    Boss()._hp = 1;
    Boss()._isSecret = false;
    Boss()._boss3GhostsCount = Boss()._hellFireHp = 0;
  }

  void BreakIn(Break kind) {
    const auto isHeld = [this] { return HasArrived() || Game()._testPaused; };
    if (kind == Break::Pause) {
      game().SetKey(Key::Escape, true);
      game().SetKey(Key::Escape, false);
    } else {
      game().SetFocus(false);
    }
    Travel(5);
    if (kind == Break::StayAway) {
      StepUntil([&] { return isHeld() || Game()._gameState() == State::PLAY; });
      EXPECT_TRUE(isHeld()) << "the fight goes on with nobody there";
    }
    game().SetFocus(true);
    _gunner->LetGo();
    Travel(1);
    if (HasArrived() || !Game()._testPaused) return;
    EXPECT_EQ(Time::Scale(), 0);
    game().TapKey(Key::Escape);
    EXPECT_NE(Game()._gameState(), State::PAUSED);
  }

  static void ExpectPlainView() {
    if (!Game()._testPaused) {
      EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Game()._camera->orthographicSize, Camera::kWideSize);
    for (const Node* veil : {Game()._bossCanvas, Game()._bossBg}) EXPECT_FALSE(veil->IsShown()) << veil->name;
  }

  std::optional<playtest::StallWatch> _watch;
  std::optional<playtest::Bot> _gunner;
  int _steps = 0, _fightSteps = 0, _slowSteps = 0;
};

TEST_F(BossRoadTest, APauseOrALostFocusLeavesNothingStuck) {
  BreakInOn(0, Break::Pause, 0);
  BreakInOn(1, Break::GlanceAway, 20);
  BreakInOn(2, Break::StayAway, 40);
  BreakInOn(3, Break::GlanceAway, 60);
  BreakInOn(kLastWave, Break::Pause, 80);
}

TEST_F(BossRoadTest, ATimeOutEndsTheRunCleanly) {
  for (int step = 0; TimeOutOn(kLastWave, step);) step += 190;
}

// Every step of every road. This takes minutes: ask for it with --gtest_also_run_disabled_tests.
class EveryStepTest : public BossRoadTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Roads, EveryStepTest, testing::ValuesIn(kRoads));

TEST_P(EveryStepTest, DISABLED_PauseOrLostFocus) {
  for (int first = 0; first < kStepsBetweenBreaks; ++first) {
    for (const Break kind : {Break::Pause, Break::GlanceAway, Break::StayAway})
      BreakInOn(GetParam(), kind, first);
  }
}

TEST_P(EveryStepTest, DISABLED_TimeOut) {
  for (int step = 0; TimeOutOn(GetParam(), step);) ++step;
}

}  // namespace
}  // namespace vorne
