/*
 * Drives the result screen in a running game and checks its count along the road, the coins it
 * pays and the popups it raises. Show puts the screen up in a freshly loaded battle and notes how
 * many scenes had loaded by then, so a test can tell whether an answer started a run. Saved data
 * and preferences live on from one Show to the next within a test, and the review and start point
 * tests depend on that.
 */
#include <climits>

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "interface/hud/UIManager.h"
#include "interface/result/GameResultManager.h"
#include "interface/skipmap/SkipMinimapController.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

/// Long enough for the longest count and everything that follows it.
constexpr double kSettled = 6;

class ResultTest : public GameFixture {
 protected:
  void SetUp() override {
    _setup.profile = playtest::Profile::Starter;
    LaunchToTitle();
    // Later launches in a test keep the save as they find it, so a relaunch shows what had been
    // stored by then.
    _setup.profile = playtest::Profile::Untouched;
    // At 100 the tests below meet the blessing prompt after Retry; 0 keeps it out of the way of
    // the others.
    Data()._gameSettings._adRatebuff = 0;
  }

  /// Opens the screen in a new battle whose run never starts.
  GameResultManager& Show(int score, int coin = 0, bool coinAd = false) {
    LoadScene(kBattleScene);
    UIManager& ui = *Game()._uiMgr;
    game().WaitUntil([] { return IsVisible("SkipMap"); }, 10);
    // Hiding the map, rather than tapping its Start, is what keeps the run from beginning.
    ui._skipController->node().SetActive(false);
    // Drops the battle's own answer to the back key, so that Escape is left to the screen and its
    // popups.
    Popups().DefaultBackKeyDelegate.UnsubscribeAll(&Game());
    ui.ShowResult(score, coin, coinAd);
    game().Wait(0.2);
    // Taken once the battle scene is up, so that LoadsSinceShown leaves out the load made here.
    _loads = game().world().SceneLoads();
    return *ui._resultMgr;
  }
  /// Shows results until one asks for a review, and says how many that took. 0 if a dozen did not.
  int ResultsUntilReview() {
    for (int count = 1; count <= 12; ++count) {
      Show(0);
      // The popup is still open on return; the caller chooses how to answer it.
      if (Popups().IsOpen("Review_0")) return count;
    }
    return 0;
  }
  int LoadsSinceShown() { return game().world().SceneLoads() - _loads; }
  void Back() { game().TapKey(Key::Escape); }

  int _loads = 0;
};

TEST_F(ResultTest, CountsAlongTheRoadAndKicksTheOldBestOnce) {
  struct Case {
    int best, score;
    bool scrolls;
    int kicks;
  };
  const Case cases[] = {{0, 0, false, 0},    {0, 1, false, 1},    {100, 100, false, 0}, {40, 101, true, 1},
                        {300, 60, false, 0}, {300, 260, true, 0}, {300, 900, true, 1}};
  for (const auto& [best, score, scrolls, kicks] : cases) {
    SCOPED_TRACE(testing::Message() << "best " << best << ", score " << score);
    Data()._highScore(best);
    // The mixer keeps a running total over the cases, so only the difference belongs to this one.
    const int kicksBefore = game().mixer().TimesPlayed("SFX_PlayerHit");
    const GameResultManager& screen = Show(score);
    // The record is already raised while the count is still running.
    EXPECT_EQ(Data()._highScore(), std::max(best, score));

    game().Wait(kSettled);
    EXPECT_EQ(TextOf("Runner"), std::to_string(score));
    EXPECT_EQ(screen._miniRoadMoveFirst->position.x != 0, scrolls);
    EXPECT_TRUE(IsVisible("NearRoad") || IsVisible("FarRoad"));
    EXPECT_EQ(game().mixer().TimesPlayed("SFX_PlayerHit") - kicksBefore, kicks);
    EXPECT_EQ(IsVisible("NewBest"), score > best);
    if (score > best) continue;
    // The old best has its sign on the road if it is at most 100 or the road scrolled. With a best
    // of 300, a score of 60 leaves it to the NextBestSign, while 260 scrolls far enough to meet
    // it.
    const bool inSight = best <= 100 || scrolls;
    EXPECT_EQ(TextOf(inSight ? "BestSign/Score" : "NextBestSign/Score"), std::to_string(best));
    if (!inSight) continue;
    const float ahead = screen._bestSign->position.x - screen._playerObj->position.x;
    // The gap is measured in kills: a best of 300 and a score of 260 put the sign 40 kills ahead,
    // give or take one.
    EXPECT_NEAR(ahead / GameResultManager::kRoadPerKill, best - score, 1.01);
  }
}

// At a third of his size, the full bakes of his drawings break into jagged edges.
TEST_F(ResultTest, TheRunnerWearsTheSmallBakesOfTheGearHeChangesInto) {
  Figure& runner = *Show(10)._playerAnim->node().Get<Figure>();
  PassiveManager& gear = *PassiveManager::Instance();
  for (const int costume : {0, 3, 6}) {
    gear.SetCostumeData(costume);
    gear.ShowWeapon(Data()._weaponData.at(costume));
    game().Step();
    // The part of this name from its first dot on tells the costumes apart, and the small sheet
    // must end in the same.
    const std::string worn = gear._characterMaterialFront->mainTexture.skin->name;
    for (const Renderer& part : runner.renderers()) {
      // A shared material takes precedence over the part's own, so that is where the drawing is
      // looked up first.
      const Texture& texture = (part.sharedMaterial ? *part.sharedMaterial : part.material).mainTexture;
      const Sheet* sheet = texture.sprite ? texture.sprite->sheet : texture.skin;
      ASSERT_TRUE(sheet) << part.name;
      EXPECT_TRUE(sheet->name.starts_with("gunner_small.") || sheet->name == "guns_small")
          << part.name << " wears " << sheet->name;
      if (part.material.name.starts_with("player_")) {
        EXPECT_EQ(sheet->name, "gunner_small" + worn.substr(worn.find('.')));
      }
    }
  }
}

TEST_F(ResultTest, TheDoublingIsPaidInFullWheneverAndHoweverTheScreenIsLeft) {
  const std::function<void()> waysOut[] = {[this] { Tap("Retry"); }, [this] { Tap("ToTitle"); },
                                           [this] { Back(); }, [this] { LaunchToTitle(); }};
  for (const auto& leave : waysOut) {
    // Leaves at once, at 1.2 s while the label still shows the single amount, and at 3 s when it
    // shows the doubled one. The purse must come out the same for the three.
    for (const auto& [coinAd, stay] : {std::pair{false, 0.0}, {true, 0.0}, {true, 1.2}, {true, 3.0}}) {
      Data()._coin(50);
      // Sixteen results are shown here, and a review popup would otherwise come up over the
      // buttons.
      game().platform().Prefs().SetInt("reviewDone", 1);
      Show(0, 50, coinAd);
      game().Wait(stay);
      if (stay > 0) {
        EXPECT_EQ(TextOf("Doubling"), stay < 2 ? "100" : "200");
      }
      leave();
      game().Wait(0.1);
      // A purse of 50 that earns 50 holds 100, and 200 with the coin advert.
      EXPECT_EQ(Data()._coin(), coinAd ? 200 : 100) << "way " << &leave - waysOut << " after " << stay;
    }
  }
}

TEST_F(ResultTest, ADoublingBeyondAnIntFillsThePurse) {
  Data()._coin(0);
  game().platform().Prefs().SetInt("reviewDone", 1);
  // This is 1073741824, whose double is one more than INT_MAX, so the sum must stop at the limit
  // and not wrap round.
  Show(0, INT_MAX / 2 + 1, true);
  game().Wait(kSettled);
  EXPECT_EQ(TextOf("Doubling"), std::to_string(INT_MAX));
  Tap("ToTitle");
  game().Wait(0.1);
  EXPECT_EQ(Data()._coin(), INT_MAX);
}

TEST_F(ResultTest, EachAnswerToTheBlessingStartsOneRun) {
  Data()._gameSettings._adRatebuff = 100;
  const std::function<void()> answers[] = {[this] { Tap("BuffCancel"); }, [this] { Back(); },
                                           [this] { Tap("BuffConfirm"); }};
  for (const auto& answer : answers) {
    Show(0);
    Tap("Retry");
    game().Wait(0.5);
    // Retry only raises the prompt; the run waits for the answer.
    EXPECT_EQ(LoadsSinceShown(), 0);
    answer();
    ASSERT_TRUE(game().WaitUntil([this] { return LoadsSinceShown() > 0; }, 30));
    // Time for a second load to show itself, should one answer start two runs.
    game().Wait(2);
    EXPECT_EQ(LoadsSinceShown(), 1);
    Tap("SkipMap/Start");
    game().Wait(3);
    // The loop binds by reference, so the address tells which answer this is. Only the confirmed
    // advert brings shields.
    const bool watched = &answer == &answers[2];
    EXPECT_EQ(Game()._testPlayer->_adsShieldCount, watched ? Data()._gameSettings._adsShieldCount : 0);
  }
}

TEST_F(ResultTest, BackingOutOfTheFailureNoticeLeavesTheScreenWhole) {
  // Read at launch, hence the relaunch that follows.
  _setup.game.noAdverts = true;
  LaunchToTitle();
  Data()._gameSettings._adRatebuff = 100;
  const auto failAdvert = [this] {
    Tap("Retry");
    Tap("BuffConfirm");
    ASSERT_TRUE(game().WaitUntil([] { return Popups().IsOpen("Error_0"); }, 30));
  };

  Show(0);
  failAdvert();
  Back();
  EXPECT_EQ(LoadsSinceShown(), 0);
  // Works only if backing out left Retry and the prompt usable.
  failAdvert();
  Tap("ErrorConfirm");
  game().Wait(1);
  EXPECT_EQ(LoadsSinceShown(), 1);

  Show(0);
  failAdvert();
  // The first Back closes the notice, the second leaves the screen for the title.
  Back();
  Back();
  EXPECT_EQ(game().world().SceneIndex(), kTitleScene);
}

TEST_F(ResultTest, AsksForAReviewEveryFifthResultButNotWithinADayOfLaterNorAfterOne) {
  EXPECT_EQ(ResultsUntilReview(), 5);
  // Backing out is no "later": the question returns after five more results.
  Back();
  EXPECT_EQ(ResultsUntilReview(), 5);
  Tap("ReviewLater");
  EXPECT_EQ(ResultsUntilReview(), 0);
  game().clock().Advance(std::chrono::days(1));
  // The dozen results shown during the wait still count, so the first one after it asks.
  EXPECT_EQ(ResultsUntilReview(), 1);

  Tap("ReviewConfirm");
  game().Wait(0.6);
  EXPECT_EQ(game().device().openedUrls.size(), 1u);
  EXPECT_TRUE(Popups().IsOpen("Error_3"));
  EXPECT_EQ(ResultsUntilReview(), 0);

  // Once confirmed, the question stays away even with these two preferences set back.
  game().platform().Prefs().SetInt("reviewDone", 0);
  game().platform().Prefs().SetInt("ShowReviewCount", 5);
  EXPECT_EQ(ResultsUntilReview(), 0);
}

TEST_F(ResultTest, AnnouncesEachNewStartPointOnce) {
  // A point lies at every 25 kills. 49 reaches only point 1, which 25 has already announced; 60
  // reaches point 2; 900 would be point 36 but stops at 15. The order matters, as the last
  // announced point is kept between cases.
  const std::tuple<int, bool, int> cases[] = {
      {24, false, 0}, {25, true, 1}, {49, false, 1}, {60, true, 2}, {900, true, 15}};
  for (const auto& [score, announced, point] : cases) {
    Show(score);
    game().Wait(kSettled);
    EXPECT_EQ(Popups().IsOpen("CanSkip_0"), announced) << score;
    EXPECT_EQ(game().platform().Prefs().GetInt("CanSkipOrder"), point) << score;
  }
}

}  // namespace
}  // namespace vorne
