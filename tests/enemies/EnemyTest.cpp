/*
 * Puts single enemies into an otherwise quiet battle and checks how they are hit, act, die and are
 * used again. Summon takes the front object of _enemyDead, gives it 100 hit points and the steps
 * of the test, and moves it to the end of _enemyLive, so the order of the calls decides who stands
 * in front. A death later returns the object to the pool, which is why several tests arrange that
 * pool before they summon. Expected numbers rest on the values pinned by the fixture.
 */
#include <set>

#include "battle/units/UnitPlayer.h"
#include "enemies/FieldFixture.h"
#include "enemies/projectiles/FireballAttack.h"
#include "engine/animation/Figure.h"
#include "engine/particles/Effect.h"
#include "engine/render/Assets.h"

namespace vorne {
namespace {

constexpr const char* kGuardian = "MON_GUARDIAN_1_NORMAL";

using EnemyTest = FieldFixture;

TEST(EnemyPickTest, WalksTheCappedWeightsAndFallsBackOnTheLastEntry) {
  const struct {
    std::vector<float> weights;
    float draw;
    int picked;
  } cases[] = {
      {{0.5f, 0.3f, 0.2f}, 0.49f, 0}, {{0.5f, 0.3f, 0.2f}, 0.5f, 1},  {{0.5f, 0.3f, 0.2f}, 0.85f, 2},
      {{0.5f, 0.3f}, 0.9f, 1},        {{0.7f, 0.7f, 0.1f}, 0.95f, 1}, {{0.7f, 0.7f, 0.1f}, 1, 2},
  };
  for (const auto& each : cases) {
    std::vector<StagePoolData> pool;
    for (const float weight : each.weights) pool.push_back({._ratio = weight});
    // The distance between the addresses is the index, which works only because PickEntry returns
    // a reference into the pool itself.
    EXPECT_EQ(&EnemyManager::PickEntry(pool, each.draw) - pool.data(), each.picked) << each.draw;
  }
}

TEST_F(EnemyTest, ShotsHitTheFrontAndSkillShotsStunThoseWhoGuard) {
  StartAt(0);
  EXPECT_FALSE(Manager().PlayerAttackToEnemy(10, false));
  CBaseEmemy& guard = Summon(kGuardian, {{"Guard", 0.5f}});
  game().Wait(1);
  EXPECT_FALSE(Manager().PlayerSkillAttackToEnemy(0, 0.1f));
  EXPECT_EQ(guard._hp, 99) << "a hit takes at least a point";
  CBaseEmemy& behind = Summon(kGuardian);
  Await([&] { return guard._state == E::UNITSTATE::GUARD; });

  // Guarding lets through 0.3 of the damage and the fraction is dropped: 13 becomes 3.9 and costs
  // 3, so 99 falls to 96. The one behind is not touched by a plain shot.
  EXPECT_TRUE(Manager().PlayerAttackToEnemy(13, false));
  EXPECT_EQ(guard._hp, 96);
  EXPECT_EQ(behind._hp, 100);

  // A skill shot reaches both. The guard loses 40 * 0.3 = 12 points and is stunned for two
  // seconds; the other, who does not guard, loses the full 40 and is not stunned.
  EXPECT_TRUE(Manager().PlayerSkillAttackToEnemy(40, 2));
  EXPECT_EQ(guard._hp, 84);
  EXPECT_FLOAT_EQ(behind._hpSlider->_amount(), 0.6f);
  EXPECT_FALSE(behind._stun);
  game().Wait(1.9);
  EXPECT_EQ(guard._animator->StateName(), "Stun");
  game().Wait(0.2);
  EXPECT_EQ(guard._animator->StateName(), "Guard");
}

TEST_F(EnemyTest, APacedStepStretchesItsClipAndOverlappingHitStopsLetItEnd) {
  StartAt(0);
  CBaseEmemy& enemy = Summon(kGuardian, {{"PreAttack", 0.5f}, {"Idle", 0.2f}});
  Await([&] { return enemy._aiWait; });
  // The step is to last 0.5 seconds, so its clip is played at double speed to fit.
  EXPECT_EQ(enemy._animator->speed, 2);
  Manager().JustGuardDelay();
  game().Wait(0.1);
  // The second hit stop begins before the first has ended. The end of the first must not release
  // the enemy early, and the end of the second must not leave him frozen.
  Manager().JustGuardDelay();

  game().Wait(0.6);
  EXPECT_EQ(enemy._aiState, 0);
  Await([&] { return enemy._aiState == 1; }, 0.3);
  EXPECT_EQ(enemy._animator->speed, 1);
  // Idle is the last step and lasts 0.2 seconds, after which the sequence starts again from
  // PreAttack.
  Await([&] { return enemy._state == E::UNITSTATE::PREATTACK; }, 0.3);
}

TEST_F(EnemyTest, ADeathPaysAtOnceAndTheSurvivorsCloseRanks) {
  StartAt(0);
  CBaseEmemy &front = Summon(kGuardian), &middle = Summon("MON_WITCH_1_NORMAL"), &back = Summon(kGuardian);
  game().Wait(1);
  middle.UnitDamaged(100, false, false, false);
  // The second blow falls on an enemy already dead and must not pay again, hence a score of 1.
  middle.UnitDamaged(100, false, false, false);
  EXPECT_EQ(Game().GameScore(), 1);

  game().Wait(0.7);
  // The middle one has left the list, so the last moves up from the third place to the second.
  EXPECT_EQ(Manager()._enemyLive, (std::vector{&front, &back}));
  EXPECT_EQ(front.node().position, front._firstArea);
  EXPECT_EQ(back.node().position, back._secondArea);
  game().Wait(3);
  EXPECT_NEAR(middle.node().WorldPosition().x, CBaseEmemy::kParkingPlace.x, 1e-4);
  // Gold is drawn from the minimum up to but not including the maximum, here 3 to 5.
  EXPECT_GE(Game().CurrentCoin(), middle._minGold);
  EXPECT_LT(Game().CurrentCoin(), middle._maxGold);
}

TEST_F(EnemyTest, ASummonInheritsNothingFromTheLastLife) {
  StartAt(0);
  // With a single object left in the pool, every life in the loop has to use the same one.
  Manager()._enemyDead.resize(1);
  constexpr int kLives = 4;
  std::size_t routines = 0;
  for (int life = 0; life < kLives; ++life) {
    CBaseEmemy& enemy = Summon("MON_TANKER_1_NORMAL", {{"Guard", 99}});
    game().Wait(3);
    EXPECT_EQ(enemy.node().position, enemy._firstArea);
    EXPECT_EQ(enemy._animator->StateName(), "Guard");
    // The first life sets the measure. If each life left a routine running, the count would
    // outgrow the allowance of one within the later lives.
    if (life == 0) routines = game().world().RoutineCount();
    EXPECT_LE(game().world().RoutineCount(), routines + 1);

    // The stun would last beyond the death, so if it were not cancelled it could disturb the next
    // life, whose position and state are checked after three seconds.
    enemy.UnitStun(2);
    enemy.UnitMustDead();
    Await([] { return Manager()._enemyLive.empty(); });
  }
  game().Wait(1.1);
  EXPECT_EQ(Data().GetUserAchieveProgress(E::ACHIEVEMANT::KILLCOUNTTOTAL), kLives);
}

TEST_F(EnemyTest, EveryBodyStrikesFromTheBackInItsThemesSkin) {
  // Two waves of kills lead to the third theme, whose tanker skin is tested below.
  StartAt(2 * kKillsPerWave);
  // Two guardians take the first places, so each body tested has to strike from the third.
  Summon(kGuardian);
  Summon(kGuardian);
  for (const std::string model : {"GUARDIAN", "SWIFTER", "TANKER", "GOLD", "GHOUL"}) {
    SCOPED_TRACE(model);
    CBaseEmemy& enemy = Summon("MON_" + model + "_1_NORMAL", {{"PreAttack"}, {"Attack1"}, {"Idle", 99}});
    const Node& lunge = enemy._animator->node().Require("lunge");
    Await([&] { return enemy._state == E::UNITSTATE::ATTACK; });
    const Node& standoff = *lunge.parent();
    // The blow has to end at the same world position from whichever place it starts: 2.2 to the
    // left of the standoff's own offset.
    Await([&] { return std::abs(lunge.WorldPosition().x - standoff.position.x + 2.2f) < 0.01f; }, 0.5);
    if (model == "TANKER") {
      for (const Renderer& renderer : enemy._animator->node().Get<Figure>()->renderers()) {
        EXPECT_EQ(renderer.material.mainTexture.skin, Assets::GetSheet("tanker.city"));
      }
    }
    if (model == "GHOUL") {
      // The generic body is tinted by nothing, so a hit does not flash it.
      enemy.UnitDamaged(1, false, false, false);
      game().Step();
      for (const Renderer& renderer : enemy._animator->node().Get<Figure>()->renderers())
        EXPECT_EQ(renderer.material._TintColor, kWhite) << renderer.name;
    }
    enemy.UnitMustDead();
    game().Wait(0.6);
  }
}

/// How far from its middle a glint reaches, at its largest.
float ReachOf(std::string_view effect) {
  float reach = 0;
  for (const Emitter& emitter : Assets::GetEffect(effect)->emitters)
    reach = std::max(reach, emitter.size.max * std::ranges::max(emitter.grow) / 2 / kPixelsPerUnit);
  return reach;
}

TEST_F(EnemyTest, EveryWindUpAndBlowGlintsOverItsOwnEnemysHalfOfTheWay) {
  constexpr float kHalfWay = 1;
  const float reach = std::max(ReachOf("notice_windup"), ReachOf("notice_blow"));
  StartAt(0);
  const std::vector<Sequence> everyBlow = {{"PreAttack"},  {"Attack1"}, {"PreAttack2"}, {"Attack2"},
                                           {"PreAttack3"}, {"Attack3"}, {"Idle", 99}};
  const std::pair<std::string, CBaseEmemy::Model> models[] = {{"GUARDIAN", CBaseEmemy::kGuardian},
                                                              {"SWIFTER", CBaseEmemy::kSwifter},
                                                              {"WITCH", CBaseEmemy::kWitch},
                                                              {"TANKER", CBaseEmemy::kTanker}};
  for (const auto& [model, body] : models) {
    for (const bool inFront : {true, false}) {
      SCOPED_TRACE(model + (inFront ? " in front" : " behind"));
      if (!inFront) Summon(kGuardian);
      CBaseEmemy& enemy = Summon("MON_" + model + "_1_NORMAL", everyBlow);
      if (inFront) Summon(kGuardian);
      const Node& lunge = enemy._animator->node().Require("lunge");
      int glints = 0;
      Await([&] {
        for (const Node* glint :
             {enemy._preAttackNoticeParticles[body], enemy._attackNoticeParticles[body]}) {
          // Glints are not judged while their enemy is still walking to his place.
          if (!glint->IsShown() || enemy._isMoving) continue;
          ++glints;
          const float off = std::abs(glint->WorldPosition().x - lunge.WorldPosition().x);
          // The far edge of the glint counts, not its middle: a reach of 0.6 at a distance of 0.5
          // makes 1.1 and fails.
          if (off + reach > kHalfWay) {
            ADD_FAILURE() << "glints " << off << " from its body in " << enemy._animator->StateName()
                          << " at " << enemy._animator->StateTime();
            return true;
          }
        }
        return enemy._aiState == static_cast<int>(everyBlow.size()) - 1;
      });
      // Without a single glint the check above would pass without having tested anything.
      EXPECT_GT(glints, 0);
      for (CBaseEmemy* each : std::vector(Manager()._enemyLive)) each->UnitMustDead();
      game().Wait(1.2);
    }
  }
}

TEST_F(EnemyTest, TheGoldAndGenericBodiesShowNoWarningsOfTheirOwnAndTheGenericNoStunMarker) {
  constexpr auto kGold = CBaseEmemy::kGold, kGeneric = CBaseEmemy::kGeneric;
  constexpr auto kGuardianBody = CBaseEmemy::kGuardian;
  StartAt(0);
  const struct {
    const char* type;
    CBaseEmemy::Model body;
    /// What the object showed in its life before, if it had one.
    const char* before;
  } cases[] = {{"MON_GOLD_1_NORMAL", kGold, nullptr},
               {"MON_GHOUL_1_NORMAL", kGeneric, nullptr},
               {"MON_GHOUL_1_NORMAL", kGeneric, kGuardian}};
  for (const auto& [type, body, before] : cases) {
    SCOPED_TRACE(std::string(type) + (before ? " after a guardian" : " in an object never summoned"));
    CBaseEmemy* object = nullptr;
    if (before) {
      CBaseEmemy& first = Summon(before);
      first.UnitMustDead();
      Await([&] { return std::ranges::find(Manager()._enemyDead, &first) != Manager()._enemyDead.end(); });
      object = &first;
    } else {
      // One that no test has summoned yet: its every body is still hidden.
      const auto fresh = std::ranges::find_if(Manager()._enemyDead, [](const CBaseEmemy* each) {
        return std::ranges::none_of(each->_monsters, &Node::IsActive);
      });
      ASSERT_NE(fresh, Manager()._enemyDead.end());
      object = *fresh;
    }
    std::erase(Manager()._enemyDead, object);
    // Summon takes the front of the pool, so the chosen object is moved there. The assertion after
    // the summon confirms that it was used.
    Manager()._enemyDead.insert(Manager()._enemyDead.begin(), object);

    CBaseEmemy& enemy = Summon(type, {{"PreAttack"}, {"Attack1"}, {"Idle", 99}});
    ASSERT_EQ(&enemy, object);
    const std::vector<Node*> own = {enemy._preAttackNoticeParticles[body], enemy._attackNoticeParticles[body],
                                    enemy._stuns[kGeneric]};
    bool keptTheGuardians = false;
    std::set<std::string> shown;
    const auto watch = [&] {
      for (const Node* node : own) {
        if (node->IsShown()) shown.insert(node->Path());
      }
      // The guardian's warnings serve, but are hidden with his body.
      keptTheGuardians |= enemy._preAttackNoticeParticles[kGuardianBody]->IsActive();
      if (enemy._preAttackNoticeParticles[kGuardianBody]->IsShown()) shown.insert("the guardian's");
    };
    Await([&] {
      watch();
      return enemy._aiState == 2;
    });
    enemy.UnitStun(0.5f);
    // The stun comes after the attacks, so the watch goes on for ten steps to catch a marker that
    // it might show.
    for (int step = 0; step < 10; ++step, game().Step()) watch();
    EXPECT_EQ(shown, std::set<std::string>{});
    EXPECT_EQ(keptTheGuardians, before != nullptr);
    enemy.UnitMustDead();
    Await([&] { return std::ranges::find(Manager()._enemyDead, &enemy) != Manager()._enemyDead.end(); });
  }
}

TEST_F(EnemyTest, AFireballOutlivesItsWitchAndStrikesOnce) {
  StartAt(0);
  CBaseEmemy& witch = Summon("MON_WITCH_1_NORMAL", {{"Attack1"}, {"Idle", 99}});
  Await([] { return Game().node().GetBelow<FireballAttack>(); });
  const Handle<FireballAttack> fireball = Game().node().GetBelow<FireballAttack>();
  // The fireball needs 0.2 seconds for each unit of distance, so five units take one second. The
  // distance is read as soon as the fireball is found, and two steps of tolerance cover the
  // difference.
  const float flight = (fireball->node().position.x - fireball->_endObject->position.x) * 0.2f;
  witch.UnitMustDead();

  const double thrown = game().Seconds();
  Await([] { return Game()._testPlayer->IsDamaged(); });
  EXPECT_NEAR(game().Seconds() - thrown, flight, 2 * kStepSeconds);
  // A further second gives a second strike time to happen. By then the handle must be empty, and
  // the sound may have played only once.
  game().Wait(1);
  EXPECT_FALSE(fireball);
  EXPECT_EQ(game().mixer().TimesPlayed("SFX_fireball_blowup"), 1);
}

TEST_F(EnemyTest, OnlyTheBodiesThatHoldAStaffThrowFromIt) {
  StartAt(0);
  const struct {
    const char* type;
    bool throws;
  } bodies[] = {{"MON_GUARDIAN_1_NORMAL", true},
                {"MON_WITCH_1_NORMAL", true},
                {"MON_TANKER_1_NORMAL", false},
                {"MON_GHOUL_1_NORMAL", false}};
  const auto fireballs = [] { return Game().node().GetAllBelow<FireballAttack>().size(); };
  for (const auto& body : bodies) {
    SCOPED_TRACE(body.type);
    // A staff in every hand: the tanker holds only his sword and shield, and the generic body nothing.
    for (Figure* figure : Manager()._enemyDead.front()->node().GetAllBelow<Figure>())
      figure->renderers().push_back({.name = "Weapon", .rigid = true, .node = &figure->node()});
    CBaseEmemy& enemy = Summon(body.type);
    // Counted anew for each body, because fireballs of the one before may still be flying.
    const std::size_t before = fireballs();
    enemy.MonsterSkill1();
    EXPECT_EQ(fireballs(), before + (body.throws ? 1 : 0));
  }
}

TEST_F(EnemyTest, TheBossComesOnceTheQuotaHasFallenButNotAfterTheTimeOut) {
  for (const bool timesOut : {false, true}) {
    // Three kills are missing from the wave: two ordinary enemies and the boss. Eight seconds
    // leave time for more summons at one every two seconds, so finding just two shows that the
    // quota stops them.
    StartAt(kKillsPerWave - 3);
    Manager().SummonReStart();
    game().Wait(8);
    ASSERT_EQ(Manager()._enemyLive.size(), 2u);
    for (CBaseEmemy* enemy : Manager()._enemyLive) enemy->UnitMustDead();
    // The time runs out after the last two have been struck down but before the boss appears, and
    // that must be enough to keep him away.
    if (timesOut) Game().GameTimeOut();
    game().Wait(2);
    EXPECT_EQ(Boss()._live, !timesOut);
    EXPECT_TRUE(Manager()._enemyLive.empty());
  }
}

TEST_F(EnemyTest, AfterTheTimeOutNobodyIsHurtAndAllWalkOff) {
  StartAt(0);
  CBaseEmemy& enemy = Summon(kGuardian, {{"Idle", 0.5f}});
  game().Wait(1);
  Game().GameTimeOut();
  enemy.UnitCounterDamaged(1000);
  EXPECT_FALSE(Manager().PlayerAttackToEnemy(1000, false));
  EXPECT_EQ(enemy._hp, 100);
  Await([&] { return enemy.node().position == enemy._lastArea; });
}

}  // namespace
}  // namespace vorne
