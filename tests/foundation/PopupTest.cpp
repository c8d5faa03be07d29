/*
 * Plays the popups of a running game by tapping buttons and pressing the back key, then checks
 * which callbacks ran, which forms are left on the stack and what their labels say. Callbacks
 * write into a trace and advert offers into a list of outcomes, so both the order and the number
 * of answers can be compared. Each test starts from a game launched into the loading scene; tests
 * that change the setup launch again for it to take effect.
 */
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/AdvertOffer.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/HouseAdvert.h"
#include "foundation/text/LocalText.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using Outcome = AdvertOffer::Outcome;
using Trace = std::vector<std::string>;

class PopupTest : public GameFixture {
 protected:
  void SetUp() override { LaunchTo(kLoadingScene); }

  // Copies the text into the callback, which outlives this call and runs when the form is
  // answered.
  CallbackDelegate Note(std::string what) {
    return [this, what] { _trace.push_back(what); };
  }
  void Back() { game().TapKey(Key::Escape); }
  void Offer() {
    // Starts an empty list, so that the outcomes seen afterwards belong to this offer alone.
    _outcomes.clear();
    AdvertOffer::Open(&_screen, "Buff_0", "RateBuff",
                      [this](Outcome outcome) { _outcomes.push_back(outcome); });
  }

  Object _screen;
  Trace _trace;
  std::vector<Outcome> _outcomes;
};

TEST_F(PopupTest, EachButtonRunsItsCallbacksAndClosesOrNot) {
  // For each button: the callbacks it must run, in order, and whether the form remains open. Some
  // confirm buttons run "cancel" after their own callback, while those of Exit_0 and Buff_0 run
  // just the first and leave the form up.
  const std::tuple<const char*, const char*, Trace, bool> cases[] = {
      {"Review_0", "ReviewConfirm", {"first", "cancel"}, false},
      {"Review_0", "ReviewLater", {"second", "cancel"}, false},
      {"CanSkip_0", "CanSkipCancel", {"cancel"}, false},
      {"Exit_0", "ExitConfirm", {"first"}, true},
      {"Exit_1", "ExitCancel", {"cancel"}, false},
      {"Buff_0", "BuffConfirm", {"first"}, true},
      {"Gold_0", "GoldCancel", {"cancel"}, false},
      {"Error_5", "ErrorConfirm", {"first", "cancel"}, false}};
  for (const auto& [key, button, heard, staysOpen] : cases) {
    _trace.clear();
    Popups().ActivePopup(key, Note("first"), Note("second"), Note("cancel"));
    Tap(button);
    EXPECT_EQ(_trace, heard) << button;
    EXPECT_EQ(Popups().IsOpen(key), staysOpen) << button;
    EXPECT_EQ(IsVisible("PopupVeil"), staysOpen) << button;
    // Two of the cases leave their form open, so the popups are cleared before the next key is
    // tried.
    Popups().SetActiveFalse(false);
  }
}

TEST_F(PopupTest, FormsAndToastsShowTheirNumbers) {
  // The form takes its amount from the last of these functions, hence the 57 in its label.
  Data()._run = {&_screen, [] { return false; }, [] { return 57; }};
  Popups().ActivePopup("Gold_0");
  EXPECT_EQ(TextOf("PopupGold/Amount"), "57 X2)");
  // Set before the form opens, as its message is built from it: an order of 3 gives the 75
  // expected below.
  game().platform().Prefs().SetInt("CanSkipOrder", 3);
  Popups().ActivePopup("CanSkip_0");
  EXPECT_EQ(TextOf("PopupCanSkip/Message"), LocalText("TEXT_BOOST_POPUP_DESC", 75));

  EXPECT_FALSE(IsVisible("Toast"));
  Popups().GetOfferwallReward(40);
  // The toast is due only once the form is confirmed. It shows at half a second and is gone by two
  // and a half.
  Tap("ErrorConfirm");
  game().Wait(0.5);
  EXPECT_EQ(TextOf("ToastText"), LocalText("TEXT_GET_GOLD", 40));
  game().Wait(2);
  EXPECT_FALSE(IsVisible("Toast"));
}

TEST_F(PopupTest, EveryMessageFitsItsFormInEveryLanguage) {
  Trace keys = {"Review_0", "CanSkip_0", "Buff_0", "Gold_0", "Exit_0", "Exit_1", "Exit_2"};
  for (int number = 0; number <= 8; ++number) keys.push_back("Error_" + std::to_string(number));
  for (int language = 0; language <= static_cast<int>(SystemLanguage::Turkish); ++language) {
    _setup.language = static_cast<SystemLanguage>(language);
    // The language belongs to the setup, so each one needs a launch of its own.
    Launch();
    for (const std::string& key : keys) {
      Popups().ActivePopup(key);
      for (const Label* label : Popups().Stack().back()->GetAllBelow<Label>())
        EXPECT_FALSE(label->Overflows()) << label->text();
    }
  }
}

TEST_F(PopupTest, AFormClosesItselfAndNotWhatItsCallbackOpened) {
  for (const auto& [key, button] : {std::pair{"Review_0", "ReviewConfirm"}, {"Error_0", "ErrorConfirm"}}) {
    // The second pair is the harder one: Error_0 and Error_3 share the form PopupError, so closing
    // it after the callback would take away the message just opened.
    Popups().ActivePopup(key, [] { Popups().ActivePopup("Error_3"); });
    Tap(button);
    EXPECT_EQ(TextOf("PopupError/Title"), LocalText("TEXT_RATE_THANKS_TITLE"));
    EXPECT_EQ(Popups().Stack().size(), 1u);
    EXPECT_TRUE(IsVisible("PopupVeil"));
    Tap("ErrorConfirm");
    EXPECT_TRUE(Popups().Stack().empty());
  }
}

TEST_F(PopupTest, TheBackKeyGoesToTheCreditsThenTheStackThenTheScreen) {
  Popups().DefaultBackKeyDelegate.Subscribe(&_screen, [this](bool) { _trace.push_back("screen"); });
  Popups().ExistBackKeyDelegate.Subscribe(&_screen, Note("closed"));
  Node& panel = game().world().root().AddChild("Panel");
  Node& hidden = game().world().root().AddChild("Hidden");
  // The panel is pushed twice but must cost only one press, and the hidden node on top of it none.
  for (Node* pushed : {&panel, &panel, &hidden}) Popups().Push(*pushed);
  hidden.SetActive(false);
  Popups().ActivePopup("Exit_0", {}, {}, Note("cancel"));
  {
    // Lives only in this block: its handler takes the first press, and once it is gone the
    // following ones reach the stack.
    const Object credits;
    Popups().CreditBackKeyDelegate.Subscribe(&credits, Note("credits"));
    Back();
  }
  // The three presses close the exit form, then the panel, and then find the stack empty and go to
  // the screen.
  for (int press = 0; press < 3; ++press) Back();
  EXPECT_EQ(_trace, (Trace{"credits", "closed", "closed", "screen"}));
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(PopupTest, ASceneChangeTakesTheFormsAndTheirCallbacksWithIt) {
  // Both callbacks hold a copy, so a count of 1 at the end proves that the scene change destroyed
  // them and did not merely hide the form.
  const auto held = std::make_shared<int>();
  Popups().ActivePopup(
      "Exit_0", [held] {}, {}, [held] {});
  Offer();
  LoadScene(kLoadingScene);
  EXPECT_FALSE(IsVisible("PopupExit") || IsVisible("PopupBuff") || IsVisible("PopupVeil"));
  EXPECT_TRUE(Popups().Stack().empty());
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_FALSE(Popups().ExistBackKeyDelegate.HasHandlers());
}

TEST_F(PopupTest, AnOfferIsSettledOnceByItsFirstAnswer) {
  const std::pair<Trace, Outcome> cases[] = {{{"BuffCancel"}, Outcome::Declined},
                                             {{"back"}, Outcome::BackedOut},
                                             {{"BuffConfirm", "back", "watch"}, Outcome::Watched},
                                             {{"BuffConfirm", "AdvertSkip", "ErrorConfirm"}, Outcome::Failed},
                                             {{"BuffConfirm", "AdvertSkip", "back"}, Outcome::BackedOut}};
  for (const auto& [moves, outcome] : cases) {
    Offer();
    for (const std::string& move : moves) {
      // Checked before every move, so an offer that settles before its last move fails here; a
      // back press during the advert, for one, must not answer it.
      EXPECT_TRUE(_outcomes.empty()) << move;
      if (move == "back")
        Back();
      else if (move == "watch")
        game().Wait(HouseAdvertCard::kSeconds);
      else
        Tap(move);
    }
    EXPECT_TRUE(Popups().Stack().empty());
    // One more back press, aimed at another form, shows that the settled offer does not answer a
    // second time.
    Popups().ActivePopup("Exit_0");
    Back();
    EXPECT_EQ(_outcomes, std::vector{outcome}) << moves.back();
  }
}

TEST_F(PopupTest, WithoutAdvertsTheWaitBlocksEverythingAndFailsAfterThreeSeconds) {
  _setup.game.noAdverts = true;
  LaunchTo(kLoadingScene);
  Popups().ActivePopup("Exit_0", {}, {}, Note("cancel"));
  Offer();
  Tap("BuffConfirm");
  // Both this tap and the back press come during the wait and must be swallowed; otherwise the
  // exit form would close and "cancel" would be in the trace.
  Tap("ExitCancel");
  Back();
  // 2.8 seconds is just short of the limit and the spinner still shows; another 0.3 passes three
  // seconds and brings the error form.
  game().Wait(2.8);
  EXPECT_TRUE(Popups().IsOpen("Exit_0") && IsVisible("Spinner"));
  game().Wait(0.3);
  Tap("ErrorConfirm");
  EXPECT_EQ(_outcomes, std::vector{Outcome::Failed});
  EXPECT_TRUE(_trace.empty());
}

}  // namespace
}  // namespace vorne
