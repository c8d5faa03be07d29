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
    // The twin decides while the clips still say the wrong things, so nothing it reaches may be their events.
    const auto twinHeld = [&] {
      const Scrambled scrambled;
      return twin.Decide(scrambledSeen);
    }();
    ASSERT_EQ(twinHeld, bot.held()) << "at " << driver.Seconds() << " s";
    guards += !std::exchange(guarding, bot.held().guard) && guarding;
  }
  EXPECT_GT(guards, 10);
  EXPECT_EQ(driver.tally().errors, 0);
}

/// One enemy on an empty field, as a bot would see it: it swings a clip whose blow lands at `kLands` of the
/// way, and the blow is heard as a hit there.
class Swings {
 public:
  static constexpr float kLands = 0.6f;

  explicit Swings(Bot& bot) : _bot(bot) {}

  /// Shows a wind-up notice for so long, then plays the clip in so many seconds. Whether the bot had its
  /// guard up before the blow landed.
  bool GuardedBefore(double clipSeconds, double noticeSeconds = 0) {
    Watch(noticeSeconds, "Idle", 0, true);
    bool guarded = false;
    for (float progress = 0; progress <= 1; progress += static_cast<float>(kStepSeconds / clipSeconds)) {
      _seen.heard = _before < kLands && progress >= kLands ? Heard::Hit : Heard::Nothing;
      if (progress < kLands)
        guarded |= Look("Swing", progress, false).guard;
      else
        Look("Swing", progress, false);
      _before = progress;
    }
    _seen.heard = Heard::Nothing;
    // Out of sight for a while, so that the next swing is a new one.
    _seen.figures.clear();
    for (int step = 0; step < 60; ++step) Look();
    return guarded;
  }

 private:
  void Watch(double seconds, const char* clip, float progress, bool notice) {
    for (double shown = 0; shown < seconds; shown += kStepSeconds) Look(clip, progress, notice);
  }
  Hands Look(const char* clip, float progress, bool notice) {
    _seen.figures = {{.id = this, .clip = clip, .progress = progress, .notice = notice}};
    return Look();
  }
  Hands Look() {
    _seen.seconds += kStepSeconds;
    return _bot.Decide(_seen);
  }

  Bot& _bot;
  View _seen{.state = E::GAMESTATE::PLAY, .gunnerClip = "Idle"};
  float _before = 0;
};

// A bot acts on a blow only a reaction time after it could first see it coming: the swing's start, or the
// wind-up notice before it. Until it has seen a clip land, it does not know when it will.
TEST_F(BotTest, GuardsOnlyWhatItHasLearntAndHadTimeToSee) {
  Driver& driver = LaunchToTitle();
  Bot bot(driver, SkillNamed("expert"), 5);
  Swings swings(bot);
  EXPECT_FALSE(swings.GuardedBefore(1)) << "a swing that it has never seen land";
  for (int i = 0; i < 4; ++i) swings.GuardedBefore(1);

  struct Case {
    double clipSeconds, noticeSeconds;
    bool guarded;
  };
  // The fast swing lands 0.09 s after it begins, sooner than any reaction of the expert's.
  for (const auto [clipSeconds, noticeSeconds, guarded] :
       {Case{1, 0, true}, Case{0.15, 0, false}, Case{0.15, 0.5, true}, Case{2, 0, true}}) {
    EXPECT_EQ(swings.GuardedBefore(clipSeconds, noticeSeconds), guarded)
        << "a swing of " << clipSeconds << " s after a notice of " << noticeSeconds << " s";
  }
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
