/*
 * Puts the gunner alone in a battle and checks his shooting, guarding, skill shot and reactions to
 * a hit. Land launches the game and silences whatever else could act on him. Tests then press keys
 * or call his methods, let time pass, and deal blows with Strike, whose return value tells the
 * outcome: zero for a blow that was stopped, GuardedBlow for a guarded one, FullBlow for a hit.
 * Keys, trigger and pause stay as they were left, so each helper or test has to let go of what it
 * holds.
 */
#include "battle/units/UnitPlayer.h"

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/units/CounterSkillManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using playtest::Profile;

// Damage before his defence is taken off; FullBlow gives what is left of it.
constexpr float kBlow = 10;

/// The gunner alone on the field, with a gauge that only blows fill.
class Gunner : public GameFixture {
 protected:
  void Land(Profile profile = Profile::Starter, bool blessed = false) {
    _setup.profile = profile;
    LaunchTo(kBattleScene);
    PassiveManager::Instance()->AdsBuffFlag(blessed);
    ASSERT_TRUE(game().WaitUntil([] { return Game()._gameReady; }, 5));
    // In PLAY the back key would pause the game, so it is tapped only if the run has not got that
    // far.
    if (Game()._gameState() != E::GAMESTATE::PLAY) game().TapKey(Key::Escape);
    ASSERT_EQ(Game()._gameState(), E::GAMESTATE::PLAY);
    // Stops the run's own routines, and the next line the gauge's rise with time, so that what is
    // measured later comes from the test alone.
    Game().StopAllRoutines();
    Game()._darkGauge->_secondCP = 0;
    game().Wait(0.5);
  }

  // Looked up at each call, since a test that lands twice gets a new player.
  static UnitPlayer& player() { return *Game()._testPlayer; }
  int Played(const char* sound) { return game().mixer().TimesPlayed(sound); }
  void Hold(Key key, bool down, double seconds) {
    game().SetKey(key, down);
    game().Wait(seconds);
  }
  /// What a blow adds to the gauge.
  static float Strike() {
    // Starting from zero makes the return value this blow alone, and keeps a row of blows from
    // filling the gauge and ending the run.
    Game()._darkGauge->_currentCP = 0;
    player().Damaged(kBlow);
    return Game()._darkGauge->_currentCP;
  }
  static float FullBlow() { return player().DefenceCalc(kBlow); }
  static float GuardedBlow() { return FullBlow() * Data()._gameSettings._playerGuardDmgRate; }
  /// One press of the guard, with a blow so long after it. Ends when the counter's wave is out.
  float GuardAfter(double seconds) {
    // The extra step is the one in which the press is noticed, so the seconds count from there.
    Hold(Key::D, true, kStepSeconds + seconds);
    const float taken = Strike();
    game().Wait(0.2);
    Hold(Key::D, false, 0.4);
    return taken;
  }
  // One bullet costs SkillShotReloadCalc points of the gauge.
  static void LoadBullets(int count) { player().Skillgauge(count * player().SkillShotReloadCalc()); }
  int ShotsIn(double seconds) {
    // Shots are counted by their sound, as the difference from before, because the mixer's count
    // runs on.
    const int before = Played("SFX_GunShot1");
    player().OnUnitAttackB();
    game().Wait(seconds);
    player().OnUnitAttackBtnUp();
    return Played("SFX_GunShot1") - before;
  }
  /// Guard down or up, skill, trigger, pause, or a blow that lands in the coming step as a projectile's does.
  void Move(char kind) {
    switch (kind) {
      case 'D': return game().SetKey(Key::D, true);
      case 'd': return game().SetKey(Key::D, false);
      case 'A': game().SetKey(Key::A, true); return game().SetKey(Key::A, false);
      // Flips the trigger, so a second one releases it again.
      case 'Z': player()._isAttackBtnHold ^= true; return;
      case 'P': return Game().OnGamePause();
      // Put off with a delay of 0, so the blow falls inside the next step and not between two
      // steps.
      default: player().After(0, [] { Strike(); });
    }
  }
  /// The first of his renderers whose material has this in its name.
  static const Renderer& Wearing(std::string_view material) {
    const std::vector<Renderer>& renderers = player()._animator->node().Get<Figure>()->renderers();
    const auto found = std::ranges::find_if(renderers, [material](const Renderer& renderer) {
      return renderer.material.name.find(material) != std::string::npos;
    });
    // Throws, because a reference has to be returned and there is nothing to refer to.
    if (found == renderers.end()) throw std::runtime_error("he wears nothing of " + std::string(material));
    return *found;
  }
  static int WavesOut(int kind) {
    const auto isOut = [kind](CounterSkillManager* counter) {
      return counter->_attackEffectObj[kind]->IsShown();
    };
    return static_cast<int>(std::ranges::count_if(player()._csMgr, isOut));
  }
};

TEST_F(Gunner, FiresAsManyShotsASecondAsHisAttackSpeedSays) {
  for (const Profile profile : {Profile::Starter, Profile::Max}) {
    Land(profile);
    EXPECT_NEAR(ShotsIn(20), 20 * player().AttackSpeedPerSecCalc(), 1);
  }
}

TEST_F(Gunner, AJustGuardIsTheFirstBlowInsideTheWindowOfAPress) {
  Land();
  const double window = player().JustGuardTimeCalc();
  // One step too late is a plain guard; the next line, right on the edge of the window, still
  // counts.
  EXPECT_FLOAT_EQ(GuardAfter(window + kStepSeconds), GuardedBlow());
  EXPECT_EQ(GuardAfter(window), 0);
  EXPECT_EQ(WavesOut(CounterSkillManager::kNormalWave), 1);

  Hold(Key::D, true, 0.05);
  EXPECT_EQ(Strike(), 0);
  // The second blow of the same press falls well inside the window too, but the first has used it
  // up.
  EXPECT_FLOAT_EQ(Strike(), GuardedBlow());
  // One from the press at the edge and one from this press. The late one added nothing.
  EXPECT_EQ(player().CounterSuccessCount(), 2);
}

TEST_F(Gunner, ThreeJustGuardsWithoutAHitMakeASuperGuard) {
  Land();
  GuardAfter(0.1);
  // A hit sets the count back, so the just guard before it must not help towards the three below.
  EXPECT_FLOAT_EQ(Strike(), FullBlow());
  game().Wait(2);

  GuardAfter(0.1);
  // Too late for a just guard. It adds nothing, but it does not set the count back either, as the
  // two lamps show.
  GuardAfter(0.4);
  GuardAfter(0.1);
  EXPECT_EQ(playtest::FindAllVisible("Lamps/lamp").size(), 2u);
  EXPECT_EQ(WavesOut(CounterSkillManager::kSuperWave), 0);
  GuardAfter(0.1);
  EXPECT_EQ(WavesOut(CounterSkillManager::kSuperWave), 1);
  EXPECT_FALSE(IsVisible("Lamps/lamp"));
  EXPECT_EQ(player().CounterSuccessCount(), 0);
}

TEST_F(Gunner, ATappedGuardLastsHalfASecondAndHoldsFire) {
  Land();
  game().TapKey(Key::D);
  EXPECT_EQ(ShotsIn(0.4), 0);
  EXPECT_TRUE(player()._isGuardMode);
  // The two waits make 0.65 seconds, so the guard of half a second has run out and leaves room for
  // one shot.
  EXPECT_EQ(ShotsIn(0.25), 1);
  EXPECT_FALSE(player()._isGuardMode);
}

TEST_F(Gunner, AGuardThatEndsInTheHitStopLeavesTheNextItsChance) {
  Land();
  game().TapKey(Key::D);
  // Leaves 0.08 seconds of the tapped guard, so that it ends while the hit stop holds him.
  game().Wait(0.42);
  // With this set, the blow is expected to count as a just guard even so late in the press.
  Game()._bTutorialMustCounter = true;
  EXPECT_EQ(Strike(), 0);
  game().Wait(1);
  EXPECT_EQ(GuardAfter(0.1), 0);
}

TEST_F(Gunner, OverlappingHitStopsLeaveHimMoving) {
  Land();
  Hold(Key::D, true, 0.05);
  Strike();
  game().Wait(0.05);
  // A second stop on the same animator while the first still holds. If it took the frozen state
  // for his normal one, he would never move again.
  CBaseUnit::HitStop(player()._animator, 0.2f);
  EXPECT_TRUE(player()._animator->IsFrozen());
  Hold(Key::D, false, 1.5);
  EXPECT_EQ(ShotsIn(0.9), 3);
}

TEST_F(Gunner, TheSkillShotAbsorbsBlowsOnlyIfItIsFired) {
  Land();
  LoadBullets(1);
  // Half a second lies beyond the window, so the blow below meets a plain guard and not a just
  // guard.
  Hold(Key::D, true, 0.5);
  game().TapKey(Key::A);
  // The tap came under the guard and fired nothing, so it must not protect him.
  EXPECT_FLOAT_EQ(Strike(), GuardedBlow());
  Hold(Key::D, false, 0.1);

  game().TapKey(Key::A);
  EXPECT_EQ(Strike(), 0);
  game().Wait(1.2);
  EXPECT_EQ(player().SkillBulletCount(), 0);
  EXPECT_FLOAT_EQ(Strike(), FullBlow());
}

TEST_F(Gunner, TheSkillGunNeitherFadesNorBlinksAfterAHitAndHoldsTheOthersBack) {
  Land();
  const Renderer& body = Wearing("player_front");
  const Renderer& skillGun = Wearing("gun_large_01");
  std::vector<const Renderer*> guns;
  for (const Renderer& each : player()._animator->node().Get<Figure>()->renderers()) {
    if (each.material.name.find("shopImg_wep_basic") != std::string::npos) guns.push_back(&each);
  }
  // Without a gun in the list, the check inside the loop would pass while testing nothing.
  ASSERT_FALSE(guns.empty());
  Strike();
  LoadBullets(1);
  game().TapKey(Key::A);
  int changes = 0;
  bool shownWithoutHim = false, shownWithHim = false;
  // Steps through his whole invulnerable time. What was visible before each step is compared with
  // what is visible after it, so a blink of the skill gun would raise the changes above 2.
  for (bool shown = skillGun.visible; player()._unbeatable; shown = skillGun.visible) {
    game().Step();
    changes += skillGun.visible != shown;
    shownWithoutHim |= skillGun.visible && !body.visible;
    shownWithHim |= skillGun.visible && body.visible;
    ASSERT_EQ(skillGun.material._TintColor, kWhite);
    // Where the blink shows him again, it shows his own guns only once the skill gun is put away.
    for (const Renderer* gun : guns) ASSERT_FALSE(skillGun.visible && gun->visible) << gun->name;
  }
  // Drawn once and put away once, while he blinks.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(shownWithoutHim);
  EXPECT_TRUE(shownWithHim);
}

TEST_F(Gunner, AGuardThatCutsTheHitReactionShortDoesNotJamHisGuns) {
  Land();
  Strike();
  Hold(Key::D, true, 0.1);
  // Only 0.1 seconds into the press, yet it counts as a plain guard, because the press cut a hit
  // reaction short.
  EXPECT_FLOAT_EQ(Strike(), GuardedBlow());
  Hold(Key::D, false, 0.7);
  EXPECT_GT(ShotsIn(0.3), 0);
}

TEST_F(Gunner, ShieldsBreakFirstAndAHitBringsSlowMotionAndAMomentsSafety) {
  Land(Profile::Starter, /*blessed=*/true);
  for (int i = 0; i < Data()._gameSettings._adsShieldCount; ++i) EXPECT_EQ(Strike(), 0);
  EXPECT_FALSE(IsVisible("shield_ring"));

  EXPECT_FLOAT_EQ(Strike(), FullBlow());
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  game().Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
  // The slow motion is over by now but the invulnerability is not; half a second later it has gone
  // as well.
  EXPECT_EQ(Strike(), 0);
  game().Wait(0.5);
  EXPECT_FLOAT_EQ(Strike(), FullBlow());
}

TEST_F(Gunner, TheSkillGaugeHoldsOneReloadMoreThanTheMagazine) {
  Land();
  const int reload = player().SkillShotReloadCalc();
  LoadBullets(9);
  // Nine bullets' worth was offered and four are kept. The shot below takes one, which leaves the
  // magazine's three.
  EXPECT_EQ(player().Skillgauge(), 4 * reload);
  game().TapKey(Key::A);
  game().Wait(1);
  EXPECT_EQ(player().SkillBulletCount(), 3);

  // A hard press on the screen fires the skill shot as the key does.
  game().Press({640, 300}, /*pressure=*/6);
  game().Step();
  game().ReleaseAll();
  game().Wait(1);
  EXPECT_EQ(player().SkillBulletCount(), 2);
}

TEST_F(Gunner, TappingTheGuardCannotStartASkillShotOverAndSaveItsBullet) {
  Land();
  LoadBullets(1);
  // In each round the guard comes right after the skill key. However often it cuts in, the bullet
  // must be spent by the end.
  for (int i = 0; i < 8; ++i) {
    game().TapKey(Key::A);
    game().TapKey(Key::D);
    game().Wait(0.2);
  }
  EXPECT_EQ(player().SkillBulletCount(), 0);
}

// For a wider search, run it with many values of --gtest_random_seed.
TEST_F(Gunner, NoJumbleOfButtonsAndBlowsLeavesHimStuckOrInvulnerable) {
  const int seed = GTEST_FLAG_GET(random_seed);
  RandomStream dice(seed);
  for (const Profile profile : {Profile::Starter, Profile::Max}) {
    Land(profile);
    for (int round = 0; round < 30; ++round) {
      std::string moves;
      LoadBullets(dice.Int(0, 4));
      for (int move = 0; move < 12; ++move) {
        // Letters that stand there more than once come up more often, blows most of all.
        const char kind = "DDddAAZSSSP"[dice.Int(0, 11)];
        // Mostly short gaps or long ones by the toss of a first throw, so that moves overlap as
        // well as run their course.
        const int steps = dice.Int(0, dice.Int(0, 2) ? 3 : 30);
        // The record names each move and the steps after it, such as "D3 S0", so a failure can be
        // played again by hand.
        moves += kind + std::to_string(steps) + ' ';
        Move(kind);
        for (int i = 0; i < steps; ++i) {
          game().Step();
          const bool inSkillShot = player()._animator->StateName() == "Player_SAttack 1";
          // The skill shot is the one state in which he may take no damage.
          ASSERT_TRUE(!player().IsNoDamageMode() || inSkillShot) << moves;
        }
      }
      SCOPED_TRACE(moves);
      game().Wait(0.1);
      // An odd number of pauses leaves the game paused, and nothing below would move.
      if (Game()._testPaused) game().TapKey(Key::Escape);
      player().OnUnitAttackBtnUp();
      // Long enough for guard, reaction and invulnerability to run out. After that he must be
      // vulnerable, able to shoot, and able to make a just guard.
      Hold(Key::D, false, 2.5);
      ASSERT_FALSE(player()._isGuardMode || player()._unbeatable || player().IsNoDamageMode());
      ASSERT_GT(ShotsIn(0.2), 0);
      const int justGuards = Played("SFX_JustGuard");
      GuardAfter(0.1);
      ASSERT_EQ(Played("SFX_JustGuard"), justGuards + 1);
    }
  }
}

}  // namespace
}  // namespace vorne
