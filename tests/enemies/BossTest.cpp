/*
 * Plays boss fights inside a launched game and judges them by the boss's fields, the score and
 * what is on screen. CallBoss hands him over while _notReady is still set and FightBoss waits
 * until it has cleared, so the choice between them decides whether hits can count. From there a
 * test hits him, waits for a condition and reads the result. The manager's boss object is used
 * again for the boss that follows the last Pluton, so a reference to it stays good across that
 * death.
 */
#include <set>
#include <sstream>
#include <utility>

#include "enemies/FieldFixture.h"
#include "engine/animation/Figure.h"
#include "engine/render/Sprite.h"

namespace vorne {
namespace {

constexpr float kOverkill = 1e6f;

class BossTest : public FieldFixture {
 protected:
  /// Takes whatever defence he has down with him.
  void Slay() {
    // Both hits are repeated at each check because a defence may have to fall first: counters wear
    // the shield, skill shots remove ghosts and hell fire. With the shield pinned at 2, the
    // counter of the second check opens it and the skill shot after it gets through.
    Await([] {
      Boss().UnitCounterDamaged(kOverkill);
      Boss().UnitSkillDamaged(kOverkill, 1);
      return !Boss()._live;
    });
  }
  void AwaitState(E::GAMESTATE state) {
    Await([state] { return Game()._gameState() == state; });
  }
};

TEST_F(BossTest, NothingTouchesAnEntrance) {
  EnemyBoss& boss = CallBoss(0);
  Await([&] {
    // The flag is tested before the hits, so none of them lands after the entrance has ended, when
    // it could cost him points.
    if (!boss._notReady) return true;
    EXPECT_FALSE(Manager().PlayerAttackToEnemy(50, false));
    EXPECT_FALSE(Manager().PlayerSkillAttackToEnemy(50, 3));
    boss.UnitCounterDamaged(1);
    return false;
  });
  EXPECT_EQ(boss._hp, boss._maxHP);
  EXPECT_EQ(Game()._gameState(), E::GAMESTATE::PLAY);
  EXPECT_FALSE(IsVisible("BossCard"));
}

TEST_F(BossTest, AnOpeningAttackIsPlayed) {
  EnemyBoss& boss = CallBoss(0);
  // The sequence is replaced while he is still entering. _aiState is an index into it, so it
  // reaches 1 only when the attack has been played out, and the long Idle then holds him there.
  boss._aiSeqData = {{"Attack1"}, {"Idle", 99}};
  Await([&] { return boss._aiState == 1; });
}

TEST_F(BossTest, MurmurFightsOnAfterAStunAndIsMissedWhileFaded) {
  EnemyBoss& boss = CallBoss(0);
  boss._aiSeqData = {{"Attack1"}, {"Attack4"}};
  Await([&] { return boss._animator->StateName() == "Attack1"; });
  EXPECT_TRUE(boss.UnitSkillDamaged(1, 2));
  game().Wait(1.5);
  EXPECT_EQ(boss._animator->StateName(), "Stun");
  // A second stun does not prolong the first. 1.5 of its 2 seconds have passed, so it must end
  // within the 0.6 allowed below; a restarted stun would make that wait throw.
  boss.UnitSkillDamaged(1, 2);
  Await([&] { return !boss._stun; }, 0.6);

  Await([&] { return boss.IsMiss(); }, 2);
  // Read only now, since the two stunning hits may have cost him points. From here on nothing may
  // change it.
  const float hp = boss._hp;
  EXPECT_FALSE(boss.UnitDamaged(9, false, false));
  EXPECT_FALSE(boss.UnitSkillDamaged(9, 2));
  boss.UnitCounterDamaged(1);
  EXPECT_EQ(boss._hp, hp);
  EXPECT_FALSE(boss._stun);
}

TEST_F(BossTest, ADeathCancelsTheStunAndTheRunGoesOn) {
  EnemyBoss& boss = FightBoss(0);
  // The killing shot also asks for a stun of one second. If its end were still carried out, it
  // could overwrite the DEAD state that is checked once the next enemies have come.
  boss.UnitSkillDamaged(kOverkill, 1);
  AwaitState(E::GAMESTATE::BOSS_DEAD);
  Await([] { return !Manager()._enemyLive.empty(); });
  EXPECT_EQ(boss._state, E::UNITSTATE::DEAD);
  // FightBoss(0) starts with kKillsPerWave - 1 kills, and the boss adds the last one.
  EXPECT_EQ(Game().GameScore(), kKillsPerWave);
}

TEST_F(BossTest, OnlyCountersWearTheShieldAndItComesBack) {
  EnemyBoss& boss = FightBoss(1);
  const int strength = boss._secretHP;
  // The two return values differ although neither hit gets through, so the shield's strength is
  // compared as well.
  EXPECT_TRUE(boss.UnitDamaged(9, false, false));
  EXPECT_FALSE(boss.UnitSkillDamaged(9, 1));
  EXPECT_EQ(boss._secretHP, strength);
  // Each counter takes one point of the shield, and the one that breaks it takes nothing from the
  // boss himself.
  for (int i = 0; i < strength; ++i) boss.UnitCounterDamaged(1);
  EXPECT_EQ(boss._hp, boss._maxHP);

  // Damage loses its fraction: 9.9 costs 9 points.
  EXPECT_TRUE(boss.UnitSkillDamaged(9.9f, 1));
  EXPECT_EQ(boss._hp, boss._maxHP - 9);
  Await([&] { return boss.IsSecret(); });
  EXPECT_EQ(boss._secretHP, strength);
}

TEST_F(BossTest, OnlySkillShotsRemoveTheGhostsAndTheyComeBack) {
  EnemyBoss& boss = FightBoss(2);
  // The shot and the counter must leave the number of ghosts alone, and the skill shot ends the
  // round by removing one. The first round therefore sees kGhostCount of them and the last sees
  // one.
  for (int ghosts = EnemyBoss::kGhostCount; ghosts > 0; --ghosts) {
    boss.UnitDamaged(9, false, false);
    boss.UnitCounterDamaged(1);
    EXPECT_EQ(std::ssize(playtest::FindAllVisible("boss3_ghost")), ghosts);
    boss.UnitSkillDamaged(9, 1);
  }
  EXPECT_EQ(boss._hp, boss._maxHP);
  boss.UnitDamaged(9, false, false);
  EXPECT_EQ(boss._hp, boss._maxHP - 9);
  Await([&] { return boss._boss3GhostsCount == EnemyBoss::kGhostCount; });
}

TEST_F(BossTest, HellFireTakesEveryHitMendsAndIsLitAgain) {
  EnemyBoss& boss = FightBoss(3);
  // The fire starts at the pinned 500 and falls to 400. Half a second is 30 frames, each mending
  // one whole point with the fraction dropped, which gives 430, or 70 below the maximum.
  boss.UnitDamaged(100, false, false);
  game().Wait(0.5);
  EXPECT_EQ(boss._hellFireHp, boss._hellFireHPMax - 70) << "65 a second is a whole point a frame";

  // What the fire cannot absorb of a hit is lost and does not carry over to the boss.
  boss.UnitSkillDamaged(kOverkill, 1);
  EXPECT_EQ(boss._hp, boss._maxHP);
  game().Step();
  EXPECT_TRUE(boss._hellFireOff->IsShown());
  boss.UnitDamaged(9, false, false);
  EXPECT_EQ(boss._hp, boss._maxHP - 9);
  Await([&] { return boss._hellFire->IsShown(); });
  EXPECT_EQ(boss._hellFireHp, boss._hellFireHPMax);
}

// A clear counts only if those before it are recorded: wave 5 adds nothing at first, but does
// after wave 1. Likewise 9 has to wait for 5. Repeating a wave adds nothing, and neither does 16.
TEST_F(BossTest, ClearsAreRecordedOnceAndInOrder) {
  StartAt(0);
  const struct {
    int wave, clears;
  } steps[] = {{5, 0}, {1, 1}, {1, 1}, {9, 1}, {5, 2}, {9, 3}, {13, 4}, {13, 4}, {16, 4}};
  for (const auto& step : steps) {
    Game()._gameWave = step.wave;
    Boss().CheckAchieve();
    int recorded = 0;
    // Summing the values, not just testing them, also exposes a key that was raised twice.
    for (const char* key : {"Boss2Normal", "Boss2Hard", "Boss2Expert", "Boss2Hell"}) {
      recorded += game().platform().Prefs().GetInt(key);
    }
    EXPECT_EQ(recorded, step.clears) << "wave " << step.wave;
  }
  EXPECT_EQ(game().platform().Prefs().GetInt("Boss1Normal"), 0);
}

TEST_F(BossTest, TheGunnerWaitsForThePendantAfterPluton) {
  FightBoss(3);
  Slay();
  Await([] { return Game()._pendantsAnim->StateName() == "Piece0"; });
  EXPECT_TRUE(Manager().PendantAnimationFlag());
  Await([] { return !Manager()._enemyLive.empty(); });
  EXPECT_FALSE(Manager().PendantAnimationFlag());
}

TEST_F(BossTest, ATimeOutAtAnyMomentOfAnEntranceEndsTheRunCleanly) {
  // Before, in and after the close-up, and in the fight.
  for (const double seconds : {0.0, 1.45, 2.5, 3.8, 6.0}) {
    SCOPED_TRACE(seconds);
    CallBoss(0);
    game().Wait(seconds);
    Game().GameTimeOut();
    AwaitState(E::GAMESTATE::OVER);
    Await([] { return !Boss().node().IsShown(); });
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsVisible("BossCard") || IsVisible("BossBackdrop"));
    // Read again after he has gone, so that an entrance still running in the background could not
    // have changed the state unnoticed.
    EXPECT_EQ(Game()._gameState(), E::GAMESTATE::OVER);
  }
}

TEST_F(BossTest, LosingFocusAgainAndAgainStallsNeitherEntranceNorDeathNorPendant) {
  EnemyBoss& boss = CallBoss(3);
  // A round lasts about a quarter of a second, so 400 of them allow some 100 seconds. Hits during
  // the entrance are without effect; afterwards one puts out the hell fire and a later one kills
  // him before it is lit again.
  for (int round = 0; Manager()._enemyLive.empty(); ++round) {
    ASSERT_LT(round, 400);
    boss.UnitDamaged(kOverkill, false, false);
    game().SetFocus(false);
    game().Wait(0.1);
    game().SetFocus(true);
    game().Step();
    if (Game()._testPaused) Game().OnGamePause();
    game().Wait(0.15);
  }
  EXPECT_EQ(Game().GameScore(), 100);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsVisible("AttackButton"));
}

TEST_F(BossTest, AHitOnTheGunnerDoesNotHurryTheDeathsCloseUp) {
  // Just before the death, and in its close-up.
  for (const bool hitFirst : {true, false}) {
    FightBoss(0);
    if (hitFirst) Game().TestEnemyAttack(0);
    Boss().UnitDamaged(kOverkill, false, false);
    AwaitState(E::GAMESTATE::BOSS_DEAD);
    if (!hitFirst) Game().TestEnemyAttack(0);
    // Long enough for a hit's own effect on time to run out. Had that set the scale back to 1, the
    // close-up would no longer run at 0.2.
    game().Wait(1.5);
    EXPECT_EQ(Game()._gameState(), E::GAMESTATE::BOSS_DEAD);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    AwaitState(E::GAMESTATE::JUMP);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(BossTest, EveryAttackIsMadeInSomeFight) {
  std::istringstream names(R"(
      Boss1Attack1
      Boss2Attack1Start Boss2Attack2Start Boss2Attack3Start Boss2Attack Boss2Attack3 Boss2AttackEnd
      Boss2AttackMagicSquare1Start Boss2AttackMagicSquare2Start Boss2AttackMagicSquare3Start
      Boss2AttackMagicSquareEnd
      Boss3Attack1 Boss3Attack Boss3AttackBomb Boss3AttackBomb1End Boss3AttackBomb2End Boss3AttackBombEnd
      Boss4Attack1 Boss4Attack2 Boss4Attack3 Boss4Attack4 Boss4Attack3Effect Boss4Attack4Effect
      Boss4Fireball Boss4FireBezierball
      LastBossAttack1 LastBossAttack2 LastBossAttack3 LastBossAttack4PreMotion LastBossAttack4 LastBossAttack5
      LastBossAttack6 LastBossAttack7 LastBossAttack7Effect LastBossAttack7EffectEnd LastBossLazerOff)");
  std::set<std::string> unseen;
  for (std::string name; names >> name;) unseen.insert("Event" + name);

  const auto watchOneRound = [&](const EnemyBoss& boss) {
    int step = 0;
    Await(
        [&] {
          // An event counts as seen once the clip's time has reached it, whichever handler it
          // calls. Names stay erased from fight to fight, so the rounds together have to cover the
          // list.
          for (const ClipEvent& event : boss._animator->CurrentClip()->events) {
            if (event.time <= boss._animator->StateTime()) unseen.erase(event.name);
          }
          // A round is over when the step index falls, as from 4 to 0. The exchange yields the
          // index of the previous check and stores the present one.
          return std::exchange(step, boss._aiState) > boss._aiState;
        },
        180);
  };
  // From the last wave down, as the hardest patterns hold the most.
  FightBoss(15);
  watchOneRound(Boss());
  Slay();
  Await([] { return Boss()._live && !Boss()._notReady; });
  watchOneRound(Boss());
  for (int wave = 14; wave >= 0 && !unseen.empty(); --wave) watchOneRound(FightBoss(wave));
  EXPECT_EQ(unseen, std::set<std::string>{});
}

/// Where a piece of a figure is drawn now, in the world.
Rect Drawn(const Figure& figure, std::string_view name) {
  // Sheet coordinates grow downwards and world coordinates upwards, so y is flipped about the
  // origin. With the origin at (50, 80), a piece drawn at (40, 20) with size (20, 30) spans (-10,
  // 30) to (10, 60). The name must be that of a piece in the rig.
  const Rig& rig = figure.rig();
  const auto piece = std::ranges::find(rig.pieces, name, &Rig::Piece::name);
  const Sprite& sprite = *rig.sheet->Find(name);
  const Vec2 topLeft{sprite.drawnAt.x - rig.origin.x, rig.origin.y - sprite.drawnAt.y};
  const Rect rest{topLeft - Vec2(0, sprite.size.y), topLeft + Vec2(sprite.size.x, 0)};
  const int bone = piece->bones.at(0);
  const float pixel = figure.node().pixel();
  // Read from right to left: the piece is scaled from pixels to units and moved so that its bone's
  // rest position becomes zero, then the bone's present transform carries it into the world.
  return (figure.bones()[bone]->WorldTransform() * Transform::Of(-rig.bones[bone].at * pixel, 0, Vec2(pixel)))
      .Bounds(rest);
}

TEST_F(BossTest, NoBarCrossesTheCrownThroughARound) {
  const auto watchOneRound = [&](const EnemyBoss& boss, std::string_view crown) {
    SCOPED_TRACE(boss.node().name);
    const Figure& figure = *boss._animator->node().Get<Figure>();
    int step = 0;
    Await(
        [&] {
          const Rect drawn = Drawn(figure, crown);
          for (const EnemyHP* bar : boss._hpSlider->node().GetAllBelow<EnemyHP>()) {
            const Node& node = bar->node();
            const Rect rect = node.WorldTransform().Bounds(node.LocalRect());
            if (!node.IsShown()) continue;
            const bool offScreen = !Rect::Around({0, 0}, Vec2(12.8f, 7.2f)).Contains(rect.max);
            if (rect.Overlaps(drawn) || offScreen) {
              ADD_FAILURE() << node.name << (offScreen ? " leaves the screen" : " crosses the crown")
                            << " in " << boss._animator->StateName() << " at " << boss._animator->StateTime();
              // Ends the watch at the first failure, which would otherwise be reported again at
              // every step.
              return true;
            }
          }
          return std::exchange(step, boss._aiState) > boss._aiState;
        },
        180);
  };
  const std::pair<int, std::string_view> crowns[] = {{0, "crown"}, {1, "mitre"}, {2, "hood"}, {15, "head"}};
  for (const auto& [wave, crown] : crowns) watchOneRound(FightBoss(wave), crown);
  Slay();
  Await([] { return Boss()._live && !Boss()._notReady; });
  watchOneRound(Boss(), "head");
}

TEST_F(BossTest, TheLastPlutonLeadsToBaalAndBaalToTheEnding) {
  EnemyBoss& boss = FightBoss(15);
  Slay();
  // The last Pluton leaves the score one short of the ending, and that point is Baal's.
  EXPECT_EQ(Game().GameScore(), kEndingScore - 1);
  Await([&] { return boss._live && !boss._notReady; });
  EXPECT_EQ(boss.node().name, "MON_LASTBOSS");
  EXPECT_TRUE(Manager().PlayerAttackToEnemy(9, false));

  Slay();
  EXPECT_EQ(Game().GameScore(), kEndingScore);
  EXPECT_EQ(game().platform().Prefs().GetInt("LastBoss"), 1);
  Await([&] { return game().world().SceneIndex() == kEndingScene; });
}

}  // namespace
}  // namespace vorne
