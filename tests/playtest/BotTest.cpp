#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "foundation/save/TKManager.h"
#include "playtest/Commands.h"
#include "playtest/Profiles.h"
#include "playtest/bots/Autopilot.h"
#include "support/GameFixture.h"

namespace vorne::playtest {
namespace {

/// The animators of everything that can strike the gunner.
std::vector<Animator*> Strikers() {
  std::vector<Animator*> animators;
  const EnemyManager& enemies = *Game()._enemyManager;
  for (const CBaseEmemy* enemy : enemies._enemyLive) animators.push_back(enemy->_animator);
  if (enemies._bossEnemy->_animator) animators.push_back(enemies._bossEnemy->_animator);
  return animators;
}

/// Moves every event of every clip that a striker has to somewhere else, and back when it goes.
class Scrambled {
 public:
  Scrambled() {
    for (Animator* animator : Strikers()) {
      for (const Animator::PlayedClip& clip : animator->clips()) {
        auto& events = const_cast<std::vector<ClipEvent>&>(clip.events);
        _kept.emplace_back(&events, events);
        for (ClipEvent& event : events) event = {clip.length - event.time, "Scrambled"};
      }
    }
  }
  ~Scrambled() {
    for (auto& [events, kept] : _kept) *events = std::move(kept);
  }

 private:
  std::vector<std::pair<std::vector<ClipEvent>*, std::vector<ClipEvent>>> _kept;
};

int SavedGold() { return std::stoi(std::string(SavedRow("Gold")->Text(TKManager::kValueColumn))); }

class BotTest : public GameFixture {
 protected:
  BotTest() { _setup.profile = Profile::Starter; }
};

// The bot may only go on what is drawn and heard. A twin that sees the field while every clip's events are
// somewhere else must want the same presses at every step, and the bot must have guarded for that to mean
// much.
TEST_F(BotTest, DecidesTheSameWhateverTheClipsSayOfTheirBlows) {
  Driver& driver = LaunchToTitle();
  Autopilot pilot(driver, SkillNamed("expert"), 1);
  pilot.StartRun();
  Bot bot(driver, SkillNamed("expert"), 3), twin(driver, SkillNamed("expert"), 3);
  Eyes eyes(driver), twinEyes(driver);
  int guards = 0;
  for (bool guarding = false; GameManager::Instance() && driver.Seconds() < 150; driver.Step()) {
    const View seen = eyes.Look();
    const View scrambledSeen = [&] {
      const Scrambled scrambled;
      return twinEyes.Look();
    }();
    ASSERT_EQ(seen, scrambledSeen) << "at " << driver.Seconds() << " s";
    bot.Act();
    ASSERT_EQ(twin.Decide(scrambledSeen), bot.held()) << "at " << driver.Seconds() << " s";
    guards += !std::exchange(guarding, bot.held().guard) && guarding;
  }
  EXPECT_GT(guards, 10);
  EXPECT_EQ(driver.tally().errors, 0);
}

// Only the ending scene is an ending; gold is what reached the purse, doubled by the result screen.
TEST_F(BotTest, ARunReportsWhatTheGameDid) {
  {
    Driver& driver = LaunchToTitle();
    const int before = SavedGold();
    Autopilot pilot(driver, SkillNamed("novice"), 1);
    pilot.StartRun();
    const RunRecord run = pilot.PlayRun(kLongestRunMinutes);
    EXPECT_FALSE(run.endingSeconds);
    EXPECT_GT(run.gold, 0);
    // What the next start reads from the disk.
    _setup.profile = Profile::Untouched;
    LaunchToTitle();
    EXPECT_EQ(run.gold, SavedGold() - before);
  }

  Driver& driver = LaunchToTitle();
  Autopilot pilot(driver, SkillNamed("novice"), 1);
  pilot.StartRun();
  const double sent = driver.Seconds() + 20;
  driver.onStep = [&](double, double) {
    if (driver.Seconds() > sent && GameManager::Instance()) driver.world().LoadScene(kTitleScene);
  };
  const RunRecord run = pilot.PlayRun(kLongestRunMinutes, true);
  EXPECT_FALSE(run.endingSeconds);
  EXPECT_EQ(driver.world().SceneIndex(), kTitleScene);
}

}  // namespace
}  // namespace vorne::playtest
