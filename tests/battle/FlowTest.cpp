/*
 * Drives the battle scene by direct calls on Game() and by key presses, then checks that
 * time-outs, pauses, boss close-ups, gold and scene changes leave the run consistent. A test fills
 * in _setup, launches, waits for PLAY and only then interferes. What it checks is mostly shared
 * state: the game state, the time scale, the HUD's alpha, the camera and the saved Data(). Game
 * time moves on only inside calls such as Wait, Step and WaitUntil, so calls written one after
 * another without them fall in the same step.
 */
#include <algorithm>
#include <climits>

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/scenery/BackgroundChanger.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "interface/hud/UIManager.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using enum E::GAMESTATE;

class FlowTest : public GameFixture {
 protected:
  // Only a default: a test can put another profile in _setup, as long as it does so before it
  // launches.
  FlowTest() { _setup.profile = playtest::Profile::Starter; }

  bool Reaches(E::GAMESTATE state, double seconds = 10) {
    return game().WaitUntil([state] { return Game()._gameState() == state; }, seconds);
  }

  /// Lands, and leaves the skip map by the back key.
  void Begin() {
    // The back key has a skip map to close only once the game is ready, so this wait comes before
    // the tap.
    ASSERT_TRUE(game().WaitUntil([] { return Game()._gameReady; }, 5));
    game().TapKey(Key::Escape);
    ASSERT_TRUE(Reaches(PLAY));
  }

  void StartRun() {
    LaunchTo(kBattleScene);
    Begin();
  }

  // A gauge of 100 is what ends a run. The state must follow within a tenth of a second, well
  // before a slower cause could bring it about.
  void RunOutOfTime() {
    Gauge()._currentCP = 100;
    ASSERT_TRUE(Reaches(TIMEOUT, 0.1));
  }

  // Looked up at each call and not kept, because a test may load the battle scene again and must
  // then see the new gauge.
  static DarkGauge& Gauge() { return *Game()._darkGauge; }
  static int RunsPlayed() { return Data().GetUserAchieveProgress(E::ACHIEVEMANT::PLAYCOUNT); }
};

TEST_F(FlowTest, NothingRevivesARunThatHasTimedOut) {
  StartRun();
  RunOutOfTime();
  // The same attempts are made in both closing states, since a guard on TIMEOUT alone would still
  // let OVER be left.
  for (const E::GAMESTATE ended : {TIMEOUT, OVER}) {
    ASSERT_TRUE(Reaches(ended));
    for (int kill = 0; kill < kKillsPerWave; ++kill) Game().IncreaseGameScore(1);
    Game().BossAppearStart();
    Game().BossAppearZoomIn({2, 1});
    Game().BossDeadZoomIn({2, 1});
    // Even setting the state outright must not bring the run back.
    Game()._gameState(PLAY);
    Game().OnGamePause();
    // Gives a close-up or a slow motion time to show, had one of the calls above got through.
    game().Wait(0.3);
    EXPECT_EQ(Game()._gameState(), ended);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Game()._uiObject->alpha(), 1);
  }
  // The run is over already, so another call must not add to the play count.
  Game().GameOver();
  EXPECT_EQ(RunsPlayed(), 1);
}

TEST_F(FlowTest, ATimeOutDuringAnEntranceUndoesItsCloseUp) {
  StartRun();
  Game().BossAppearStart();
  Game().BossAppearZoomIn({2, 1});
  game().Wait(0.3);
  // Shows that the close-up is really in force; otherwise the checks after the time-out would pass
  // with nothing to undo.
  ASSERT_FLOAT_EQ(Time::Scale(), 0.2f);
  EXPECT_EQ(Game()._camera->node().position, Vec2(1, 1));

  Game().GameTimeOut();
  // No step lies between the time-out and these checks, so GameTimeOut itself has to restore the
  // scale, the HUD and the veils. The camera's size is checked only once the result is open.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Game()._uiObject->alpha(), 1);
  EXPECT_FALSE(Game()._bossCanvas->IsActive() || Game()._bossBg->IsActive());
  ASSERT_TRUE(game().WaitUntil([] { return Game().IsGameResultActive(); }, 10));
  EXPECT_EQ(Game()._camera->orthographicSize, Camera::kWideSize);
}

TEST_F(FlowTest, WhatHappensInThePausingStepWaitsForTheResume) {
  StartRun();
  Game().OnGamePause();
  // Both calls come after the pause but before the next step. They must be kept behind it: PAUSED
  // and a scale of 0 are what shows for the whole second, and the new state and scale appear on
  // the resume.
  Game().BossAppearStart();
  Game().SetTimeScale(0.2f);
  game().Wait(1);
  EXPECT_EQ(Game()._gameState(), PAUSED);
  EXPECT_EQ(Time::Scale(), 0);

  game().TapKey(Key::Escape);
  EXPECT_EQ(Game()._gameState(), BOSS_APPEAR);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
}

TEST_F(FlowTest, FocusLostDuringAJumpPausesOnLanding) {
  StartRun();
  Game().StartRoutine(Game().PlayerJumpAction());
  game().SetFocus(false);
  game().Wait(0.5);
  // Half a second after the focus went he is still in the air, so the pause has to be remembered
  // until the jump is over.
  EXPECT_EQ(Game()._gameState(), JUMP);
  ASSERT_TRUE(Reaches(PAUSED));

  // Restarting out of a pause must also lift its time scale of 0, or the new run would stand
  // still.
  Game().Restart();
  game().Step();
  EXPECT_EQ(Game()._gameState(), READY);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FlowTest, GoldDroppedIsGoldSaved) {
  StartRun();
  const int before = Data()._coin();
  // More coins than the pool holds, so that some are taken over in flight.
  int dropped = 0;
  // Adds the amount before raising it, so the drops are 0, 1, 2 and so on to 20, which makes 210.
  // The drop of 0 must do no harm.
  for (int amount = 0; amount <= 20; dropped += amount++) Game().CoinDrain({0, -1.7f}, amount);
  game().Wait(1.8);
  EXPECT_EQ(Game().CurrentCoin(), dropped);

  // These 7 are still in flight when the scene is left, yet they have to be saved: 210 + 7 = 217
  // more than before.
  Game().CoinDrain({0, -1.7f}, 7);
  LoadScene(kTitleScene);
  EXPECT_EQ(Data()._coin() - before, dropped + 7);
}

TEST_F(FlowTest, OrbsLowerTheGaugeButStandStillInAPause) {
  StartRun();
  // Stops the gauge from rising by itself, so that only the orbs change it.
  Gauge()._secondCP = 0;
  Gauge()._currentCP = 75;
  Game().SoulDrain({0, -1.7f}, 10, true);
  Game().SoulDrain({0, -1.7f}, 10, false);
  game().Step();
  EXPECT_TRUE(Game()._uiMgr->_gaugeWarning->IsActive());

  Game().OnGamePause();
  // The orbs are in flight by now; a second of pause must not bring them to the gauge.
  game().Wait(1);
  EXPECT_EQ(Gauge()._currentCP, 75);
  // The same call resumes the game.
  Game().OnGamePause();
  game().Wait(1);
  // The orb sent with true takes off its own 10, the other one _attackCP: 75 - 10 - _attackCP.
  EXPECT_FLOAT_EQ(Gauge()._currentCP, 65 - Gauge()._attackCP);
  EXPECT_FALSE(Game()._uiMgr->_gaugeWarning->IsActive());
}

TEST_F(FlowTest, AnOrbTakenOverInFlightLowersTheGaugeForBothFlights) {
  StartRun();
  Gauge()._secondCP = 0;
  Gauge()._currentCP = 90;
  // More than the pool holds, so that some are taken over in flight; the later ones are worth less, and each
  // flight must count at its own worth.
  const int pool = static_cast<int>(Game()._soulDrainObjs.size());
  for (int orb = 0; orb < pool; ++orb) Game().SoulDrain({0, -1.7f}, 1, true);
  // The eight late orbs are worth 2 together, so the gauge ends at 88 less the size of the pool.
  // Counting a flight that was cut short at the newcomer's worth would leave it higher.
  for (int orb = 0; orb < 8; ++orb) Game().SoulDrain({0, -1.7f}, 0.25f, true);
  game().Wait(2);
  EXPECT_FLOAT_EQ(Gauge()._currentCP, 90.0f - pool - 8 * 0.25f);
  EXPECT_TRUE(std::ranges::none_of(Game()._soulDrainObjs, &Node::IsActive));
}

TEST_F(FlowTest, EveryRoadToTheResultReportsTheRunOnceAndOpensItOnce) {
  // One way from the time-out to the result: the gold in the air, the rate at which the advert is
  // offered, whether adverts fail, and the buttons to press in order. The word "back" stands for
  // the back key.
  struct Road {
    const char* name;
    int gold, offerRate;
    bool noAdverts;
    std::vector<std::string> presses;
  };
  const Road roads[] = {{"no gold", 0, 100, false, {}},
                        {"no offer", 5, 0, false, {}},
                        {"declined", 5, 100, false, {"GoldCancel"}},
                        {"backed out", 5, 100, false, {"back"}},
                        {"watched", 5, 100, false, {"GoldConfirm"}},
                        {"skipped", 5, 100, false, {"GoldConfirm", "AdvertSkip", "ErrorConfirm"}},
                        {"failed", 5, 100, true, {"GoldConfirm", "ErrorConfirm"}},
                        {"failed and backed out", 5, 100, true, {"GoldConfirm", "back"}}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // Has to be set before StartRun, which launches the game anew for each road.
    _setup.game.noAdverts = road.noAdverts;
    StartRun();
    Data()._gameSettings._adRatebuff = road.offerRate;
    // Still in the air when the time runs out.
    Game().CoinDrain({0, -1.7f}, road.gold);
    RunOutOfTime();
    ASSERT_TRUE(Reaches(OVER));
    for (const std::string& press : road.presses) {
      // The back key has no button to wait for, so any open popup will do.
      const auto awaited = [&] { return press == "back" ? !Popups().Stack().empty() : IsVisible(press); };
      ASSERT_TRUE(game().WaitUntil(awaited, 30));
      game().Wait(0.5);
      // While a press is still due, the result must not have opened behind the popup.
      EXPECT_FALSE(Game().IsGameResultActive());
      press == "back" ? game().TapKey(Key::Escape) : Tap(press);
    }
    ASSERT_TRUE(game().WaitUntil([] { return Game().IsGameResultActive(); }, 30));
    // Leaves time for a late second report or opening, and then tries to provoke one with the back
    // key.
    game().Wait(8);
    game().TapKey(Key::Escape);
    game().Wait(1);

    EXPECT_EQ(RunsPlayed(), 1);
    EXPECT_EQ(Data().GetUserAchieveProgress(E::ACHIEVEMANT::GOLDEARN), road.gold);
    // Each opening of the result pays the run's gold once more, and after an advert three times more.
    EXPECT_EQ(Data()._coin(), road.gold * (road.name == std::string("watched") ? 4 : 2));
  }
}

TEST_F(FlowTest, ASkipReplaysItsKillsInBatchesWithoutJumping) {
  StartRun();
  const Object listener;
  std::vector<int> shown;
  GameManager::OnScoreChanged.Subscribe(&listener, [&](int score) { shown.push_back(score); });
  Game().StartRoutine(Game().SkipDirect(50));
  game().Wait(2.6);

  ASSERT_EQ(shown.size(), 14u);
  // Thirteen reports bring the score to 39, and the fourteenth makes up the 11 that are left.
  EXPECT_EQ(shown[12], 39);
  EXPECT_EQ(shown[13], 50);
  EXPECT_EQ(Game()._gameState(), SKIP);
  EXPECT_EQ(Game().GetStageTheme(), 2);
}

TEST_F(FlowTest, TheRunsPurseFillsUpRatherThanWraps) {
  StartRun();
  Game().IncreaseGameCoin(INT_MAX - 5);
  // Plain addition would overflow the int here. The purse and the saved coins both have to stop at
  // INT_MAX.
  Game().IncreaseGameCoin(100000);
  EXPECT_EQ(Game().CurrentCoin(), INT_MAX);
  EXPECT_EQ(Data()._coin(), INT_MAX);
}

TEST_F(FlowTest, TheEndingHandsTheRunOverToTheEndlessWave) {
  StartRun();
  Game().IncreaseGameCoin(77);
  Game()._gameState(SKIP);
  while (Game().GameScore() < kEndingScore - 1) Game().IncreaseGameScore(1);
  // The kills up to here were counted in SKIP; the one that reaches the ending is made in PLAY, as
  // in a real fight.
  Game()._gameState(PLAY);
  Game().IncreaseGameScore(1);
  // The last boss drops his gold after he has been counted.
  Game().CoinDrain({0, -1.7f}, 23);

  LoadScene(kBattleScene);
  // No back key is needed this time: the run goes on by itself.
  ASSERT_TRUE(Reaches(PLAY));
  EXPECT_EQ(Game().GameScore(), kEndingScore);
  // The 77 from before and the 23 dropped after the last kill.
  EXPECT_EQ(Game().CurrentCoin(), 100);
  EXPECT_EQ(Game().GetStageTheme(), kLastTheme);
  EXPECT_EQ(Gauge()._secondCP, Data()._stageData.back()._secondCP);
  EXPECT_TRUE(game().WaitUntil([] { return !Game()._enemyManager->_enemyLive.empty(); }, 2));

  // Reaching the last stage's clear score must not push the stage index past the end of the data.
  Game().GameScore(Data()._stageData.back()._clearScore);
  EXPECT_EQ(Game()._gameStage + 1, std::ssize(Data()._stageData));
}

TEST_F(FlowTest, PausesAtAnyMomentLeaveTheRoadToTheEndingClear) {
  _setup.profile = playtest::Profile::Max;
  LaunchTo(kBattleScene);
  ASSERT_TRUE(game().WaitUntil([] { return IsVisible("SkipMap/Start"); }, 5));
  // The last round of the four bosses, and then the last boss.
  Data().SkipCount(300);
  Tap("SkipMap/Start");

  // A fixed seed, so that a failure comes back at the same step.
  RandomStream dice(1);
  // Serves as the condition of the wait and as the player. It returns true at the ending, and also
  // at the first failed check, so that a broken run stops at once.
  const auto fightOn = [&] {
    // Asked first, because the rest goes through the battle's Game().
    if (game().world().SceneIndex() == kEndingScene) return true;
    const E::GAMESTATE state = Game()._gameState();
    EXPECT_EQ(Time::Scale() == 0, state == PAUSED);
    if (state == PLAY) {
      EXPECT_EQ(Game()._uiObject->alpha(), 1);
      EXPECT_EQ(Game()._camera->orthographicSize, Camera::kWideSize);
      EXPECT_FALSE(Game()._bossBg->IsActive());
      if (dice.Int(0, 30) == 0) Game()._enemyManager->PlayerSkillAttackToEnemy(20000, 0);
      if (dice.Int(0, 30) == 0) Game()._enemyManager->PlayerCounterTest();
    }
    // Emptied at each look, so that the run cannot end by time-out.
    Gauge()._currentCP = 0;
    game().SetKey(Key::Escape, dice.Int(0, 8) == 0);
    if (dice.Int(0, 40) == 0) game().SetFocus(dice.Int(0, 2) == 0);
    return HasFailure();
  };
  EXPECT_TRUE(game().WaitUntil(fightOn, 1000))
      << "stuck at kill " << Game().GameScore() << " in state " << E::Index(Game().StateBehindPause());
  EXPECT_EQ(Data().KillBeforeShowEnding(), kEndingScore);
}

TEST_F(FlowTest, TheRainEndsWithItsThemeAndWithTheBattle) {
  StartRun();
  // Ends on 2 again, which leaves the rain sounding for the change of scene below.
  for (const int theme : {2, 3, 2}) {
    BackgroundChanger::Instance()->ImageChange(theme);
    EXPECT_EQ(bool(game().mixer().Sounding("SFX_rain")), theme == 2);
  }
  LoadScene(kTitleScene);
  EXPECT_FALSE(game().mixer().Sounding("SFX_rain"));
}

}  // namespace
}  // namespace vorne
