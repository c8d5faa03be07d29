#include "battle/flow/GameManager.h"
#include "enemies/enemy/EnemyManager.h"
#include "interface/tutorial/TutorialStep.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

constexpr int kLongestTutorialSteps = 120 * 60;

class Tutorial : public GameFixture {
 protected:
  void Begin() {
    _setup.profile = playtest::Profile::Fresh;
    LaunchTo(kBattleScene);
    ASSERT_TRUE(game().WaitUntil([] { return Game().InTutorial(); }, 5));
  }

  /// One step of a pupil who does what the screen shows, by keyboard.
  void FollowTheScreen() {
    _sinceNow = IsVisible("GuardNow") ? _sinceNow + 1 : 0;
    _holding = IsVisible("GuardPrompt") ? _holding + 1 : 0;
    _beat = !_beat;
    game().SetKey(Key::Z, _beat && (IsVisible("FirePrompt") || IsVisible("ContinueText")));
    game().SetKey(Key::A, _beat && IsVisible("SkillPrompt"));
    game().SetKey(Key::D, _holding > kReactionSteps || _sinceNow > kReactionSteps);
    game().Step();
  }

  /// Calls `between` after every step.
  void FollowUntil(
      int lesson, const std::function<void()>& between = [] {}) {
    for (int i = 0; i < kLongestTutorialSteps && Game().InTutorial() && Game().GetTutorialSeq() < lesson;
         ++i) {
      FollowTheScreen();
      between();
    }
  }

  void ExpectToFinish(const std::function<void()>& between = [] {}) {
    FollowUntil(TutorialStep::kSuperGuard + 1, between);
    ASSERT_FALSE(Game().InTutorial()) << "stuck in lesson " << Game().GetTutorialSeq();
    EXPECT_EQ(game().platform().Prefs().GetInt("Tutorial"), 1);
    game().Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    for (const auto& left : game().world().root().Require("Prompts").children()) {
      EXPECT_FALSE(left->IsShown()) << left->name;
    }
    EXPECT_FALSE(IsVisible("TutorialShade"));
  }

 private:
  static constexpr int kReactionSteps = 13;

  int _sinceNow = 0;
  int _holding = 0;
  bool _beat = false;
};

TEST_F(Tutorial, SurvivesAPauseInEveryStep) {
  Begin();
  // The step in which a pause begins still runs, so here all of the game's time passes in such steps.
  ExpectToFinish([this] {
    if (!Game().InTutorial() || IsVisible("GuardNow")) return;
    for (int i = 0; i < 2; ++i) {
      game().TapKey(Key::Escape);
      ASSERT_EQ(Game()._testPaused, i == 0);
    }
  });
}

TEST_F(Tutorial, CanBeFinishedAfterAnyFumblingInAnyLesson) {
  RandomStream dice(3);
  for (int lesson = TutorialStep::kNotBegun; lesson <= TutorialStep::kSuperGuard; ++lesson) {
    SCOPED_TRACE(lesson);
    Begin();
    FollowUntil(lesson);
    for (int move = 0; move < 80 && Game().InTutorial(); ++move) {
      constexpr Key kKeys[] = {Key::A, Key::D, Key::Z};
      game().SetKey(kKeys[dice.Int(0, 3)], dice.Int(0, 2));
      game().Wait(dice.Float(0.02f, 0.3f));
    }
    ExpectToFinish();
  }
}

TEST_F(Tutorial, ACommandWaitsForAnEnemy) {
  Begin();
  FollowUntil(TutorialStep::kGuard);
  EnemyManager& enemies = *Game()._enemyManager;
  enemies._summonEnemyRutine.Stop();
  enemies._summonEnemyRutine = enemies.After(0, [] {});
  game().Wait(8);
  ASSERT_TRUE(enemies._enemyLive.empty());
  EXPECT_FALSE(IsVisible("GuardPrompt"));

  enemies.SummonReStart();
  ExpectToFinish();
}

}  // namespace
}  // namespace vorne
