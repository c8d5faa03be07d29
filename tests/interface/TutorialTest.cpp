/*
 * Plays the tutorial through with a simulated pupil and checks that it can be finished whatever
 * happens on the way. FollowTheScreen is the pupil's single step; FollowUntil repeats it up to a
 * lesson, and ExpectToFinish repeats it to the end and then checks that the battle got its
 * controls and its speed back. Pauses, random input and a missing enemy are put in between.
 */
#include "battle/flow/GameManager.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/DataManager.h"
#include "interface/tutorial/TutorialStep.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using playtest::Profile;

// Bounds the loop, so that a stuck lesson ends in a failed check and not in a hang.
constexpr int kLongestTutorialSteps = 120 * 60;

class Tutorial : public GameFixture {
 protected:
  /// Whoever has finished it before gets a replay.
  void Begin(Profile profile = Profile::Fresh) {
    _setup.profile = profile;
    LaunchToTitle();
    // Must come after the launch, which sets up the data, and before the battle scene, where the
    // tutorial begins.
    Data()._replayTutorial = profile != Profile::Fresh;
    LoadScene(kBattleScene);
    ASSERT_TRUE(game().WaitUntil([] { return Game().InTutorial(); }, 5));
  }

  /// One step of a pupil who does what the screen shows, by keyboard.
  void FollowTheScreen() {
    // Both counters hold the steps for which a prompt has been up without a break, and fall to 0
    // as it goes.
    _sinceNow = IsVisible("GuardNow") ? _sinceNow + 1 : 0;
    _holding = IsVisible("GuardPrompt") ? _holding + 1 : 0;
    // Keys are down in one step and up in the next, since a key held down would give only one
    // press.
    _beat = !_beat;
    game().SetKey(Key::Z, _beat && (IsVisible("FirePrompt") || IsVisible("ContinueText")));
    game().SetKey(Key::A, _beat && IsVisible("SkillPrompt"));
    // The guard goes up from the 14th step of a prompt on, as a person would need time to react,
    // and comes down when the prompts are gone.
    game().SetKey(Key::D, _holding > kReactionSteps || _sinceNow > kReactionSteps);
    game().Step();
  }

  /// Keys, fingers, pauses and losses of focus at random, some within one step. Ends with nothing held.
  void Fumble(RandomStream& dice) {
    constexpr Key kKeys[] = {Key::A, Key::D, Key::Z};
    constexpr const char* kButtons[] = {"SkillButton", "GuardButton", "AttackButton"};
    for (int move = dice.Int(0, 80); move > 0 && Game().InTutorial(); --move) {
      const int control = dice.Int(0, 3);
      const int kind = dice.Int(0, 20);
      // Of 20 outcomes, 9 move a key, 4 press a button, 1 touches the top strip of the screen, 4
      // lift the fingers, 1 taps Escape and 1 takes the focus away. While paused, that last one is
      // an Escape too.
      if (kind < 9) {
        game().SetKey(kKeys[control], dice.Int(0, 2));
      } else if (kind < 13) {
        game().Press(game().PlaceOf(kButtons[control]));
      } else if (kind < 14) {
        game().Press({dice.Float(0, 1280), dice.Float(0, 100)}, /*pressure=*/dice.Int(0, 2) ? 6 : 1);
      } else if (kind < 18) {
        game().ReleaseAll();
      } else if (kind < 19 || Game()._testPaused) {
        game().TapKey(Key::Escape);
      } else {
        game().SetFocus(false);
        game().Wait(dice.Int(0, 3) * kStepSeconds);
        game().SetFocus(true);
      }
      // Half the waits are of 0 to 2 steps, the rest of up to 29. A wait of 0 puts two moves into
      // the same step.
      game().Wait(dice.Int(0, dice.Int(0, 2) ? 3 : 30) * kStepSeconds);
      if (Game()._testPaused && dice.Int(0, 2)) game().TapKey(Key::Escape);
    }
    game().ReleaseAll();
    for (const Key key : kKeys) game().SetKey(key, false);
    // The pupil starts afresh, or it would react to a prompt at once on the strength of steps
    // counted before.
    _sinceNow = _holding = 0;
    game().Wait(0.1);
    // Left paused, the game would not get any further under FollowTheScreen.
    if (Game()._testPaused) game().TapKey(Key::Escape);
  }

  /// Calls `between` after every step.
  void FollowUntil(
      int lesson, const std::function<void()>& between = [] {}) {
    // Also ends when the tutorial does or the steps run out, so the caller has to check where it
    // got to.
    for (int i = 0; i < kLongestTutorialSteps && Game().InTutorial() && Game().GetTutorialSeq() < lesson;
         ++i) {
      FollowTheScreen();
      between();
    }
  }

  void ExpectToFinish(const std::function<void()>& between = [] {}) {
    // There is no lesson with this number, so only the end of the tutorial or the bound stops the
    // loop.
    FollowUntil(TutorialStep::kSuperGuard + 1, between);
    ASSERT_FALSE(Game().InTutorial()) << "stuck in lesson " << Game().GetTutorialSeq();
    EXPECT_EQ(game().platform().Prefs().GetInt("Tutorial"), 1);
    game().Wait(2);
    // Prompts slow the time down, and none of that may outlast the tutorial.
    EXPECT_TRUE(game().WaitUntil([] { return Time::Scale() == 1; }, 1));
    for (const auto& left : game().world().root().Require("Prompts").children()) {
      EXPECT_FALSE(left->IsShown()) << left->name;
    }
    EXPECT_FALSE(IsVisible("TutorialShade"));
    for (const char* name : {"AttackButton", "GuardButton", "SkillButton"}) {
      const Node& button = *playtest::FindVisible(name);
      EXPECT_TRUE(playtest::IsReachable(button)) << name;
      // A button that a lesson raised above the shade must be back on its usual layer.
      EXPECT_EQ(button.Get<Canvas>()->sortingLayer(), Layer::UI) << name;
    }
    EXPECT_FALSE(Game()._isGuardBlock || Game()._bTutorialMustCounter);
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
    // GuardNow is left alone, as its guard has to be timed.
    if (!Game().InTutorial() || IsVisible("GuardNow")) return;
    // The first Escape pauses and the second resumes.
    for (int i = 0; i < 2; ++i) {
      game().TapKey(Key::Escape);
      ASSERT_EQ(Game()._testPaused, i == 0);
    }
  });
}

// For a wider search, run it with many values of --gtest_random_seed.
TEST_F(Tutorial, CanBeFinishedAfterAnyFumblingInAnyLesson) {
  const int seed = GTEST_FLAG_GET(random_seed);
  RandomStream dice(seed);
  for (const Profile profile : {Profile::Fresh, Profile::Starter, Profile::Max}) {
    // Drawn from the same dice, so that the one test seed fixes the game's randomness as well.
    _setup.seed = dice.Int(1, 1'000'000);
    Begin(profile);
    for (int lesson = TutorialStep::kNotBegun; lesson <= TutorialStep::kSuperGuard; ++lesson) {
      FollowUntil(lesson);
      // From some way into the lesson, so that each of its waits gets its turn.
      for (int i = dice.Int(0, 2) * dice.Int(0, 8 * 60); i > 0 && Game().GetTutorialSeq() == lesson; --i) {
        if (Game().InTutorial()) FollowTheScreen();
      }
      Fumble(dice);
    }
    // A fatal failure in a helper only leaves the helper; this ends the test with it.
    ASSERT_NO_FATAL_FAILURE(ExpectToFinish());
  }
}

TEST_F(Tutorial, TheEnemyHoldsItsWindUpWhileAPromptWaits) {
  Begin();
  FollowUntil(TutorialStep::kGuard);
  ASSERT_TRUE(game().WaitUntil([] { return IsVisible("GuardPrompt"); }, 10));
  // The prompt goes unanswered for longer than a wind-up would take.
  game().Wait(3);
  EXPECT_EQ(Game()._enemyManager->_enemyLive.front()->_animator->StateName(), "PreAttack");
}

TEST_F(Tutorial, ACommandWaitsForAnEnemy) {
  Begin();
  FollowUntil(TutorialStep::kGuard);
  EnemyManager& enemies = *Game()._enemyManager;
  enemies._summonEnemyRutine.Stop();
  // An idle task takes the routine's place, so that no enemy comes until the restart below.
  enemies._summonEnemyRutine = enemies.After(0, [] {});
  game().Wait(8);
  ASSERT_TRUE(enemies._enemyLive.empty());
  EXPECT_FALSE(IsVisible("GuardPrompt"));

  // Having waited, the lesson must go on as usual once there is someone to guard against.
  enemies.SummonReStart();
  ExpectToFinish();
}

}  // namespace
}  // namespace vorne
