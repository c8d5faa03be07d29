/*
 * Calls the HUD's parts directly, or through the player's skill gauge, and reads the result off
 * their nodes after some game time. The battle stays behind its skip map, so nothing else fires,
 * scores or talks in the meantime; the test of the gunner's lines is the one that starts it. Many
 * of the checks are about timing: what happens when a second event arrives while the first is
 * still being shown.
 */
#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/DamagedScreenEffect.h"
#include "interface/hud/DisplayDamageManager.h"
#include "interface/hud/ScoreManager.h"
#include "interface/hud/SkillGaugeController.h"
#include "interface/hud/TextBoxManager.h"
#include "interface/hud/UIManager.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

/// A battle that waits on its skip map, so that nothing touches the HUD but the test.
class Hud : public GameFixture {
 protected:
  void SetUp() override {
    _setup.profile = playtest::Profile::Starter;
    LaunchTo(kBattleScene);
    ASSERT_TRUE(game().WaitUntil([] { return Game()._gameReady; }, 5));
  }

  static UIManager& ui() { return *Game()._uiMgr; }
  static UnitPlayer& player() { return *Game()._testPlayer; }

  static void Hit(int times) {
    // Goes through the gauge's setter one point at a time, as the ring has to see the point that
    // fills it.
    for (int i = 0; i < times; ++i) player().Skillgauge(player().Skillgauge() + 1);
  }
  static long LitSegments() {
    return std::ranges::count_if(ui()._skillGaugeController->_gaugeObjs, [](const SkillGauge* segment) {
      return segment->_onImg->node().IsActive();
    });
  }
  static long BulletIcons() { return std::ranges::count_if(ui()._bulletCount, &Node::IsActive); }
};

TEST_F(Hud, AFullRingSpinsLoadsABulletAndKeepsTheHitsThatCameMeanwhile) {
  const int reload = player().SkillShotReloadCalc();
  const Node& top = ui()._skillGaugeController->_gaugeObjs.at(reload - 1)->node();
  for (int bullets = 1; bullets <= 2; ++bullets) {
    // Fills the ring to one short. The second round begins with the 2 segments that the first left
    // lit.
    Hit(reload - 1 - LitSegments());
    EXPECT_EQ(LitSegments(), reload - 1);
    // The first of the three fills the ring and starts the spin; the other two arrive during it
    // and must be lit afterwards.
    Hit(3);
    EXPECT_EQ(BulletIcons(), bullets - 1);
    game().Wait(0.7);
    EXPECT_EQ(BulletIcons(), bullets);
    EXPECT_EQ(LitSegments(), 2);
    // A full turn and a quarter. It is the same after both rounds, so the turns do not add up.
    EXPECT_FLOAT_EQ(top.rotation, 450);
  }
}

TEST_F(Hud, ABulletFiredWhileItSlidesInLeavesNoIcon) {
  Hit(player().SkillShotReloadCalc());
  // Waits for the moment when the bullet is on its way but its icon is not yet in place.
  ASSERT_TRUE(game().WaitUntil([] { return ui()._bulletEffectCount[0]->IsActive(); }, 1));
  // Emptying the gauge takes the bullet away, and the slide must not put its icon up when it ends.
  player().Skillgauge(0);
  game().Wait(1);
  EXPECT_EQ(BulletIcons(), 0);
  EXPECT_FALSE(ui()._skillableBtnImg->node().IsActive());
}

TEST_F(Hud, TheKillCounterGrowsToTheLeftAndShrinksAgain) {
  ScoreManager& counter = *ui()._scoreObject->Get<ScoreManager>();
  // The last digit stays at -128 and each further one stands 40 to its left. Going from 105 back
  // to 0 must hide two slots.
  for (const auto& [kills, expected] : {std::pair{105, "1@-208 0@-168 5@-128 "}, {0, "0@-128 "}}) {
    counter.DisplayKillCount(kills);
    std::string shown;
    for (const Image* slot : counter._displayImgs) {
      if (!slot->node().IsActive()) continue;
      // The slots begin with the last digit, so each is put in front of the text so far. The digit
      // is read from the end of the sprite's name.
      shown = FormatText("{0}@{1} ", slot->sprite->name.back() - '0', slot->node().position.x) + shown;
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(Hud, TheFastestFireThrowsItsNumbersClearOfEachOther) {
  const std::vector<Node*>& ring = ui()._displayDmgMgr->_displayDmg;
  for (int step = 0; step < 150; ++step, game().Step()) {
    // A number every 10 steps, 15 in all, thrown from the same place.
    if (step % 10 == 0) ui().DisplayDmg(888, false, {-0.9f, -1.7f}, false);
    std::vector<Rect> inked;
    for (const Node* each : ring) {
      const Label& label = *each->GetBelow<Label>();
      // Numbers that have faded past half may be overlapped.
      if (label.node().opacity < 0.5f) continue;
      // Digits fill a little over half of their line's height.
      const Rect box =
          label.node().WorldTransform().Bounds(Rect::Around({0, 0}, label.TextSize() * Vec2(1, 0.6f)));
      for (const Rect& other : inked) ASSERT_FALSE(box.Overlaps(other)) << "at step " << step;
      inked.push_back(box);
    }
    // Without this, a ring that showed nothing would pass.
    ASSERT_TRUE(step == 0 || !inked.empty());
  }
}

TEST_F(Hud, AHitDuringTheFlashDoesNotRenewIt) {
  // A reference to the live colour, so that it follows the fade.
  const Color& flash = ui()._dsEffect->_damagedEffect[0]->color;
  for (int round = 0; round < 2; ++round) {
    ui().DamagedScreenEffect();
    EXPECT_EQ(flash.a, 1);
    game().Wait(0.2);
    ui().DamagedScreenEffect();
    // This is 0.35 s after the first hit but only 0.15 s after the second, so a renewed flash
    // would still show. The second round proves that a later hit flashes again.
    game().Wait(0.15);
    EXPECT_EQ(flash.a, 0);
  }
}

TEST_F(Hud, OneIdleLineFollowsEightSecondsAfterTheLastOtherTalk) {
  const Node& bubble = *ui()._textBoxMgr->_textBox;
  ui().LoadTextBox(E::Index(E::TT_TYPE::BATTLE_START));
  game().Wait(2);
  // Cuts in on the first line, and the times below run from here.
  ui().LoadTextBox(E::Index(E::TT_TYPE::BATTLE_SKILLSHOT));
  const double spoke = game().Seconds();

  ASSERT_TRUE(game().WaitUntil([&] { return !bubble.IsActive(); }, 4));
  // The new line gets its full 3 s; on the first line's time the bubble would close after 1.
  EXPECT_NEAR(game().Seconds() - spoke, 3, 0.05);
  ASSERT_TRUE(game().WaitUntil([&] { return bubble.IsActive(); }, 6));
  EXPECT_NEAR(game().Seconds() - spoke, 8, 0.05);
  game().Wait(3.1);
  // Longer than the 8 s that brought the idle line, so a second one would have come by now.
  EXPECT_FALSE(game().WaitUntil([&] { return bubble.IsActive(); }, 9));
}

TEST_F(Hud, TheGunnerHasALineForEachOccasionAndNoneAfterHisLastWords) {
  using enum E::TT_TYPE;
  const auto speaks = [] { return IsVisible("Bubble"); };
  const auto speaksOf = [&](E::TT_TYPE occasion, double within) {
    // An occasion can have several lines, and one of them must be what the bubble says.
    return game().WaitUntil(speaks, within) &&
           std::ranges::any_of(Data()._talkData.at(E::Index(occasion)),
                               [](const std::string& key) { return LocalText(key) == TextOf("Bubble"); });
  };
  // An empty field: a blow would slow the time down.
  Game()._enemyManager->node().SetActive(false);
  // Leaves the skip map, which starts the battle.
  game().TapKey(Key::Escape);
  EXPECT_TRUE(speaksOf(BATTLE_START, 0.1));
  // The bubble has to be gone first, or the next check would read the old line.
  game().Wait(3.1);
  EXPECT_TRUE(speaksOf(BATTLE, 5));

  // He keeps quiet about skill shots for a while after he has spoken.
  const auto keepAlive = [] {
    // The battle would end if this gauge ran its course. Returning false makes the wait last its
    // full time.
    Game()._darkGauge->_currentCP = 0;
    return false;
  };
  game().WaitUntil(keepAlive, 23);
  Hit(player().SkillShotReloadCalc());
  game().Wait(1);
  Tap("SkillButton");
  EXPECT_TRUE(speaksOf(BATTLE_SKILLSHOT, 2));

  Game().GameTimeOut();
  EXPECT_TRUE(speaksOf(BATTLE_DIE, 0.1));
  game().Wait(3.1);
  // As long as the wait for an idle line above, which must not come any more.
  EXPECT_FALSE(game().WaitUntil([] { return ui()._textBoxMgr->_textBox->IsActive(); }, 9));

  LoadScene(kTitleScene);
  EXPECT_TRUE(speaksOf(TITLE, 2));
}

TEST_F(Hud, OnlyTheLastStageCardHasASubtitleAndEveryCardEndsInALine) {
  for (const auto& [wave, theme] : {std::pair{0, 0}, {4, 0}, {7, 3}, {16, 4}}) {
    SCOPED_TRACE(wave);
    Game()._gameWave = wave;
    ui().DisplayStageName();
    game().Wait(1.5);
    EXPECT_EQ(ui()._displayStageNameImg->sprite, ui()._displayStageImgs[theme]);
    EXPECT_EQ(ui()._displayStageNameName->color.a, 1);
    EXPECT_EQ(ui()._displayStageNameSub->color.a, theme == kLastTheme ? 1 : 0);

    ASSERT_TRUE(game().WaitUntil([] { return ui()._dialoguePlayer->IsActive(); }, 3));
    // The card has cleared away by the time the line begins.
    EXPECT_EQ(ui()._displayStageNameBG->color.a, 0);
    // Waves count from 0 and the texts from 1, so wave 16 has text 17.
    EXPECT_EQ(ui()._dialoguePlayerText->text(),
              LocalText("TEXT_DIALOGUE_PLAYER_" + std::to_string(wave + 1)));
    game().Wait(2.1);
    EXPECT_FALSE(ui()._dialoguePlayer->IsActive());
  }
}

TEST_F(Hud, TheCostumeBadgeFollowsTheLockedCostumesThatCanBeAfforded) {
  const auto badgeWithGems = [](int gems) {
    Data()._aCoin(gems);
    ui().ShowNoti();
    return ui()._showNotiCostume->IsActive();
  };
  const int price = Data()._costumeData[1]._unlockPrice;
  // One gem short of costume 1 and no badge, so no other locked costume is cheaper.
  EXPECT_FALSE(badgeWithGems(price - 1));
  EXPECT_TRUE(badgeWithGems(price));
  // No longer locked, it must not light the badge, though the gems are the same.
  Data().SetCostumeData(1, false);
  EXPECT_FALSE(badgeWithGems(price));

  // With none left to buy it goes out, however many gems there are.
  EXPECT_TRUE(badgeWithGems(99999));
  // Stops before the last entry, which stays as it was and must not keep the badge lit.
  for (int id = 1; id < std::ssize(Data()._costumeData) - 1; ++id) Data().SetCostumeData(id, false);
  EXPECT_FALSE(badgeWithGems(99999));
}

}  // namespace
}  // namespace vorne
