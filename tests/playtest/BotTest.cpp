#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "foundation/save/TKManager.h"
#include "playtest/Commands.h"
#include "playtest/Journey.h"
#include "playtest/Profiles.h"
#include "playtest/bots/Autopilot.h"
#include "playtest/bots/Shopper.h"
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

/// A player with no lapses and a steady hand, so that what a test shows is what the bot learnt.
constexpr Skill kSteady{.name = "steady", .guards = 1, .sigma = 0.001f, .reaction = 0.24f};

/// One enemy on an empty field, as a bot would see it: it swings a clip whose blow lands at `kLands` of the
/// way, and the blow is heard there.
class Swings {
 public:
  static constexpr float kLands = 0.6f;

  explicit Swings(Bot& bot, const char* clip = "Swing") : _bot(bot), _clip(clip) {}

  /// Shows a wind-up notice for so long, then plays the clip in so many seconds. The blow sounds as `heard`
  /// while the gunner plays `gunnerThen`. Whether the bot had its guard up before the blow landed.
  bool GuardedBefore(double clipSeconds, double noticeSeconds = 0, Heard heard = Heard::Hit,
                     const char* gunnerThen = "Idle") {
    Watch(noticeSeconds, "Idle", 0, true);
    bool guarded = false;
    float before = 0;
    for (float progress = 0; progress <= 1; progress += static_cast<float>(kStepSeconds / clipSeconds)) {
      const bool lands = before < kLands && progress >= kLands;
      _seen.heard = lands ? heard : Heard::Nothing;
      _seen.gunnerClip = lands ? gunnerThen : "Idle";
      const bool up = Look(progress).guard;
      if (progress < kLands) guarded |= up;
      before = progress;
    }
    Away();
    return guarded;
  }

  /// Swings until the bot presses, while the gunner plays `gunnerBefore`. Then the figure stands still, which
  /// keeps the thumb down, and the gunner holds his guard but for the clips in `meanwhile`; a blow is heard
  /// as `heard` `lead` seconds after the press, as the figure goes.
  void Pressed(Heard heard, double lead, const char* gunnerBefore = "Idle",
               std::initializer_list<const char*> meanwhile = {}) {
    _seen.gunnerClip = gunnerBefore;
    float progress = 0;
    while (!Look(progress).guard) {
      progress += static_cast<float>(kStepSeconds);
      ASSERT_LT(progress, kLands) << "never pressed";
    }
    std::vector<const char*> clips(meanwhile);
    for (double waited = kStepSeconds; waited < lead + kStepSeconds / 2; waited += kStepSeconds) {
      const std::size_t step = std::lround(waited / kStepSeconds) - 1;
      _seen.gunnerClip = step >= 2 && step - 2 < clips.size() ? clips[step - 2] : "Guard";
      ASSERT_TRUE(Look(progress).guard) << "let go " << waited << " s after the press";
    }
    // Gone as it is heard, so that the sound teaches nothing of where the clip strikes.
    _seen.figures.clear();
    _seen.heard = heard;
    _seen.gunnerClip = "Guard";
    Look();
    Away();
  }

 private:
  void Watch(double seconds, const char* clip, float progress, bool notice) {
    for (double shown = 0; shown < seconds; shown += kStepSeconds) Look(clip, progress, notice);
  }
  Hands Look(float progress) { return Look(_clip, progress, false); }
  Hands Look(const char* clip, float progress, bool notice) {
    _seen.figures = {{.id = this, .clip = clip, .progress = progress, .notice = notice}};
    return Look();
  }
  Hands Look() {
    _seen.seconds += kStepSeconds;
    const Hands hands = _bot.Decide(_seen);
    _seen.heard = Heard::Nothing;
    return hands;
  }
  /// Out of sight for a while, so that the next swing is a new one and the counter of any just guard is over.
  void Away() {
    _seen.figures.clear();
    _seen.gunnerClip = "Idle";
    for (int step = 0; step < 120; ++step) Look();
  }

  Bot& _bot;
  const char* _clip;
  View _seen{.state = E::GAMESTATE::PLAY, .gunnerClip = "Idle"};
};

// A bot acts on a blow only a reaction time after it could first see it coming: the swing's start, or the
// wind-up notice before it. Until it has seen a clip land, it does not know when it will.
TEST_F(BotTest, GuardsOnlyWhatItHasLearntAndHadTimeToSee) {
  Driver& driver = LaunchToTitle();
  Bot bot(driver, kSteady, 5);
  Swings swings(bot);
  EXPECT_FALSE(swings.GuardedBefore(1)) << "a swing that it has never seen land";
  for (int i = 0; i < 4; ++i) swings.GuardedBefore(1);

  struct Case {
    double clipSeconds, noticeSeconds;
    bool guarded;
  };
  // The fast swing lands 0.09 s after it begins, sooner than any reaction of the bot's.
  for (const auto [clipSeconds, noticeSeconds, guarded] :
       {Case{1, 0, true}, Case{0.15, 0, false}, Case{0.15, 0.5, true}, Case{2, 0, true}}) {
    EXPECT_EQ(swings.GuardedBefore(clipSeconds, noticeSeconds), guarded)
        << "a swing of " << clipSeconds << " s after a notice of " << noticeSeconds << " s";
  }

  // The counter after a just guard's hit-stop sounds like a guard, but it is no blow of the figure's.
  Swings lunges(bot, "Lunge"), thrusts(bot, "Thrust");
  for (int i = 0; i < 5; ++i) {
    lunges.GuardedBefore(1, 0, Heard::Guard, "CounterAttack");
    thrusts.GuardedBefore(1, 0, Heard::Guard, "Guard");
  }
  EXPECT_FALSE(lunges.GuardedBefore(1)) << "a clip heard only with counters";
  EXPECT_TRUE(thrusts.GuardedBefore(1)) << "a clip heard with guards";
}

// A player's lapses and misjudged blows let some blows through that a steady hand would have guarded, and not
// all of them.
TEST_F(BotTest, LapsesAndMisjudgementsLetSomeBlowsThrough) {
  Driver& driver = LaunchToTitle();
  struct Case {
    Skill skill;
    int fewest, most;
  };
  for (const auto& [skill, fewest, most] :
       {Case{kSteady, 0, 1},
        Case{{.name = "wandering", .guards = 1, .sigma = 0.001f, .lapseEvery = 1}, 4, 36},
        Case{{.name = "misjudging", .guards = 1, .sigma = 0.001f, .misjudges = 1}, 4, 36}}) {
    Bot bot(driver, skill, 7);
    Swings swings(bot);
    for (int i = 0; i < 5; ++i) swings.GuardedBefore(1);
    int through = 0;
    for (int i = 0; i < 40; ++i) through += !swings.GuardedBefore(1);
    EXPECT_GE(through, fewest) << skill.name;
    EXPECT_LE(through, most) << skill.name;
  }
}

// The window is learnt only from presses that raised the guard, as a player could tell it: a tap while the
// guard was still up keeps the old window, and so does a press held while the game opened a new one. Each
// telling press moves the estimate towards what it showed, up or down.
TEST_F(BotTest, LearnsTheJustGuardOnlyFromPressesThatRaiseTheGuard) {
  Driver& driver = LaunchToTitle();
  Bot bot(driver, kSteady, 5);
  Swings swings(bot);
  for (int i = 0; i < 5; ++i) swings.GuardedBefore(1);
  ASSERT_FLOAT_EQ(bot.window(), 0.15f) << "its first guess";

  struct Case {
    const char* what;
    Heard heard;
    double lead;
    const char* gunnerBefore;
    std::initializer_list<const char*> meanwhile;
    float window;
  };
  for (const Case& press : {
           Case{"a just guard later than it thought", Heard::JustGuard, 0.35, "Idle", {}, 0.25f},
           Case{"a press held through a counter", Heard::JustGuard, 0.6, "Idle", {"CounterAttack"}, 0.25f},
           Case{"a tap while the guard was up", Heard::JustGuard, 0.6, "Guard", {}, 0.25f},
           Case{"a tap in a skill shot", Heard::JustGuard, 0.6, "Player_SAttack 1", {}, 0.25f},
           Case{"a just guard inside what it thought", Heard::JustGuard, 0.1, "Attack2", {}, 0.25f},
           Case{"a plain guard sooner than it thought", Heard::Guard, 0.15, "Idle", {}, 0.2f},
           Case{"a plain guard later than it thought", Heard::Guard, 0.4, "Idle", {}, 0.2f},
       }) {
    swings.Pressed(press.heard, press.lead, press.gunnerBefore, press.meanwhile);
    EXPECT_NEAR(bot.window(), press.window, 0.002) << press.what;
  }
}

// A boss's wind-up shows in the View only while an attack of his is coming: Bormos's squares open and close
// with each one, while the ground under Pluton glows from his entrance to his death and tells of none.
TEST_F(BotTest, ABossWindsUpInTheViewOnlyBeforeHisAttacks) {
  struct Case {
    const char* boss;
    int killsBefore;
    bool windsUp;
  };
  for (const auto [boss, killsBefore, windsUp] : {Case{"Bormos", 349, true}, Case{"Pluton", 299, false}}) {
    _setup.profile = Profile::Max;
    Driver& driver = LaunchToTitle();
    const std::string script =
        "tap StartButton\ntap BuffCancel until scene battle\n"
        "wait until reachable SkipMap/Start\nstage kills " +
        std::to_string(killsBefore) +
        "\ntap SkipMap/Start until state PLAY\nwait until hidden PlayerBalloon\n"
        "stage boss\nwait until boss fighting within 60\nstage health 1000000\n";
    Journey("boss", script).Run(driver, {});
    ASSERT_EQ(driver.tally().stalls, 0) << boss;
    Eyes eyes(driver);
    const auto* const bossUnit = Game()._enemyManager->_bossEnemy;
    int risen = 0, fallen = 0;
    bool before = false;
    for (int step = 0; step < 60 * 40; ++step, driver.Step()) {
      const View view = eyes.Look();
      const auto seen = std::ranges::find(view.figures, static_cast<const void*>(bossUnit), &Figure::id);
      const bool notice = seen != view.figures.end() && seen->notice;
      risen += notice && !before;
      fallen += before && !notice;
      before = notice;
    }
    if (windsUp) {
      EXPECT_GE(risen, 3) << boss << " winds up for each attack";
      EXPECT_GE(fallen, risen - 1) << boss << "'s wind-up ends with each attack";
    } else {
      EXPECT_EQ(risen, 0) << boss;
    }
  }
}

// The View is what the screen shows: a figure or a shot out of the picture is not in it, and a skill shot
// has a target only while an enemy is in sight.
TEST_F(BotTest, TheViewLeavesOutWhatIsOffTheScreen) {
  Driver& driver = LaunchToTitle();
  Autopilot pilot(driver, SkillNamed("firer"), 1);
  pilot.StartRun();
  Eyes eyes(driver);
  for (int step = 0; step < 60 * 30 && Game()._enemyManager->_enemyLive.empty(); ++step) driver.Step();
  ASSERT_FALSE(Game()._enemyManager->_enemyLive.empty());
  for (int step = 0; step < 60 * 3; ++step) driver.Step();
  View view = eyes.Look();
  ASSERT_FALSE(view.figures.empty());
  EXPECT_TRUE(view.target);
  for (CBaseEmemy* enemy : Game()._enemyManager->_enemyLive) enemy->_animator->node().SetActive(false);
  view = eyes.Look();
  EXPECT_TRUE(view.figures.empty()) << "figures that are not drawn";
  EXPECT_FALSE(view.target) << "a target that is not in sight";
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

// Prices and purses as English labels show them, grouped in threes or not.
TEST(AmountShown, ReadsEnglishAmounts) {
  for (const auto& [text, amount] :
       std::initializer_list<std::pair<const char*, std::optional<int>>>{{"400", 400},
                                                                         {"12,345", 12345},
                                                                         {"1,000,000", 1000000},
                                                                         {"0", 0},
                                                                         {"12,34", std::nullopt},
                                                                         {",400", std::nullopt},
                                                                         {"1.250", std::nullopt},
                                                                         {"3 /s", std::nullopt},
                                                                         {"", std::nullopt}}) {
    EXPECT_EQ(AmountShown(text), amount) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace vorne::playtest
