/*
 * Drives the title scene: the start button with its offer of a blessing, the developer's
 * shortcuts, the badges, the thunder and the credits. What a launch reads, such as the profile,
 * adverts and saved values, is put into `_setup` beforehand; the offer's rate is changed in
 * `Data()` while the game runs. Scene numbers, load counts and sounds then tell where an answer
 * led.
 */
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "interface/skipmap/SkipMinimapController.h"
#include "progression/title/CreditManager.h"
#include "progression/title/TitleManager.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

class TitleTest : public GameFixture {
 protected:
  TitleTest() { _setup.profile = playtest::Profile::Starter; }

  TitleManager& Title() { return *game().world().root().GetBelow<TitleManager>(); }
  bool Thunders() { return bool(game().mixer().Sounding("SFX_thunder")); }

  // A rate of 100 takes chance out of the offer. Call this after a launch, as it writes to the
  // running game's data.
  void StartWithAnOffer() {
    Data()._gameSettings._adRatebuff = 100;
    Tap("StartButton");
    game().Wait(1.5);
  }
  void Answer(std::string_view button) {
    ASSERT_TRUE(game().WaitUntil([&] { return IsVisible(button); }, 20)) << button;
    Tap(button);
  }
};

TEST_F(TitleTest, EveryAnswerToTheBlessingLoadsTheBattleOnce) {
  // Accepting without adverts leads through a notice to an unblessed battle, so that road has two
  // buttons and 0 blessings.
  const struct {
    bool adverts;
    std::vector<const char*> buttons;
    int blessings;
  } roads[] = {
      {true, {"BuffCancel"}, 0}, {true, {"BuffConfirm"}, 1}, {false, {"BuffConfirm", "ErrorConfirm"}, 0}};
  for (const auto& road : roads) {
    _setup.game.noAdverts = !road.adverts;
    const int loads = LaunchToTitle().world().SceneLoads();
    StartWithAnOffer();
    for (const char* button : road.buttons) {
      EXPECT_EQ(game().world().SceneIndex(), kTitleScene);
      Answer(button);
    }
    EXPECT_TRUE(game().WaitUntil([this] { return game().world().SceneIndex() == kBattleScene; }, 30));
    // Leaves time for a second load to show itself, which would make the count `loads + 2`.
    game().Wait(1);
    EXPECT_EQ(game().world().SceneLoads(), loads + 1);
    EXPECT_EQ(game().mixer().TimesPlayed("SFX_game_start"), 1);
    EXPECT_EQ(game().mixer().TimesPlayed("SFX_blessed"), road.blessings);
    EXPECT_FALSE(Thunders());
  }
}

TEST_F(TitleTest, BackingOutOfTheOfferOrItsNoticeLeavesTheTitleWhole) {
  _setup.game.noAdverts = true;
  LaunchToTitle();
  // Both rounds share one launch, so the second also shows that the title still works after the
  // first retreat.
  for (const bool asFarAsTheNotice : {false, true}) {
    StartWithAnOffer();
    if (asFarAsTheNotice) {
      Answer("BuffConfirm");
      ASSERT_TRUE(game().WaitUntil([] { return Popups().IsOpen("Error_0"); }, 20));
    }
    game().TapKey(Key::Escape);
    game().Wait(0.5);
    EXPECT_TRUE(Popups().Stack().empty());
    EXPECT_TRUE(IsVisible("GunsButton"));
    EXPECT_TRUE(Thunders());
  }
  StartWithAnOffer();
  Answer("BuffCancel");
  EXPECT_EQ(game().world().SceneIndex(), kBattleScene);
}

TEST_F(TitleTest, NoBlessingIsOfferedBeforeTheTutorialIsDone) {
  _setup.profile = playtest::Profile::Fresh;
  LaunchToTitle();
  // The rate is 100 here too, so the missing offer is due to the fresh profile.
  StartWithAnOffer();
  EXPECT_EQ(game().world().SceneIndex(), kBattleScene);
}

TEST_F(TitleTest, TheDevelopersAidsAnswerOnlyToADeveloper) {
  // A level of 3 makes a reset to 0 visible, and shows in the other round that nothing was
  // touched.
  _setup.savedValues = {{"AttackLevel", "3"}};
  for (const bool developer : {false, true}) {
    _setup.game.developer = developer;
    LaunchToTitle().TapKey(Key::A);
    Tap("TitleScreen/Gold");
    Tap("TitleScreen/Gems");
    EXPECT_EQ(game().platform().Prefs().GetInt("LastBoss"), developer ? 1 : 0);
    EXPECT_EQ(Data()._coin(), developer ? 123456 : 0);
    EXPECT_EQ(Data().PlayerAtkLv(), developer ? 0 : 3);
  }
}

TEST_F(TitleTest, AnAffordableCostumeLightsItsBadgeAndStillsTheThunder) {
  for (const bool rich : {false, true}) {
    _setup.savedValues = {{"Coins", rich ? "9999" : "0"}};
    LaunchToTitle().Step();
    EXPECT_EQ(IsVisible("CostumesButton/Badge"), rich);
    EXPECT_EQ(Thunders(), !rich);
  }
}

TEST_F(TitleTest, ABadgeThatIsLookedAtAfreshFollowsThePurse) {
  LaunchToTitle();
  // Rich comes first, so the round with 0 has lit badges to put out.
  for (const int gold : {999999, 0}) {
    Data()._coin(gold);
    Title().CheckNotiGuns();
    Title().CheckNotiStats();
    EXPECT_EQ(IsVisible("GunsButton/Badge"), gold > 0);
    EXPECT_EQ(IsVisible("UpgradesButton/Badge"), gold > 0);
  }
}

TEST_F(TitleTest, TheCreditsStayBetweenTheirEndsAndLetGoOfTheBackKeyWithTheTitle) {
  LaunchToTitle();
  Title().OnMinimapOpen();
  Title().EventCreditOn();
  const Node& roll = *Title()._creditCanvas->contents;
  Title()._miniMap->node().SetActive(false);
  // Dragging down by 700 pulls the roll back to its first end. The tolerance of 5 leaves room for
  // its own movement.
  game().Drag({640, 10}, {640, 710}, 0.1);
  EXPECT_NEAR(roll.position.y, -1945, 5);
  game().Wait(50);
  EXPECT_EQ(roll.position.y, CreditManager::kLastY);

  LoadScene(kLoadingScene);
  // `Popups()` outlives the title, so a handler left behind would be called for a scene that is
  // gone.
  EXPECT_FALSE(Popups().CreditBackKeyDelegate.HasHandlers());
  EXPECT_FALSE(Popups().DefaultBackKeyDelegate.HasHandlers());
}

}  // namespace
}  // namespace vorne
