/*
 * Builds the popup windows and the toast, and registers them with PopupManager. FormBuilder makes
 * the common part of a window; each form's function then adds the buttons, whose clicks go to
 * handlers of PopupForm, and returns the form. The forms share one veil, kept by the manager.
 * Toasts have a canvas of their own on the overlay layer, and step down while an achievement
 * banner shows.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "foundation/popup/PopupForm.h"
#include "foundation/popup/PopupManager.h"
#include "progression/achievement/AchievemantManager.h"
#include "scenes/Widgets.h"
#include "scenes/launch/LaunchScene.h"

namespace vorne {
namespace {

constexpr Vec2 kFormSize{780, 420};
constexpr Vec2 kButtonSize{300, 76};
constexpr float kButtonRow = -128;
// With buttons 300 wide, the two span -315 to -15 and 15 to 315, leaving a gap of 30.
constexpr float kLeftButton = -165;
constexpr float kRightButton = 165;
/// The middle of the words: all the room beside the picture, which the longer languages need.
constexpr Vec2 kMessageAt{108, 40};
// From -134 to 350 across, 20 clear of the picture's well, which ends at -154.
constexpr Vec2 kMessageBox{484, 190};

/// A window with a picture and a message, to which each form adds its buttons.
template <class Form>
struct FormBuilder {
  // Members are initialised in the order of their declaration, and the form is added to the
  // window's root, so window has to stay declared before form.
  FormBuilder(Node& parent, const std::string& kind, std::string_view picture, Color glow)
      : name(kind),
        window(AddWindow(parent, "Popup" + kind,
                         {.size = kFormSize, .ribbonWidth = 560, .crest = true, .veil = false})),
        form(window.root.template Add<Form>()) {
    Node& well = AddImage(window.body, "Well", "ui/panel_inset", {-246, kMessageAt.y}, {184, 184}).node();
    AddGlow(well, "Glow", {0, 0}, {200, 200}, glow.WithAlpha(0.35f));
    AddIcon(well, "Picture", picture, {0, 0}, 150);
    form._title = &window.title;
    form._desc = &AddLabel(window.body, "Message", "", kMessageAt, kMessageBox,
                           {.size = 27, .wrap = true, .bold = false, .outline = 0});
    AddImage(window.body, "Divider", "ui/divider", {0, -72});
  }

  /// The button is named after the form and its role: "BuffConfirm".
  TextButton Add(const char* role, void (PopupForm::*handler)(), float x, ButtonLook look) {
    const TextButton added = AddTextButton(window.body, name + role, "", {x, kButtonRow}, kButtonSize, look);
    // The handlers are members of PopupForm, so the form is passed as that base; a Form that does
    // not derive from it fails to compile.
    added.button.click.Subscribe(static_cast<PopupForm*>(&form), handler);
    return added;
  }

  TextButton AddConfirm(float x, ButtonLook look = ButtonLook::Primary) {
    const TextButton added = Add("Confirm", &PopupForm::OnConfirm, x, look);
    form._confirmBtnText = &added.label;
    return added;
  }

  void AddCancel(float x, ButtonLook look = ButtonLook::Plain) {
    // The label is held by reference, so its address outlives the temporary TextButton.
    form._cancelBtnText = &Add("Cancel", &PopupForm::OnCancel, x, look).label;
  }

  void AddOfferButtons() {
    AddCancel(kLeftButton);
    AddButtonIcon(AddConfirm(kRightButton), "icons/advert");
  }

  std::string name;
  Window window;
  // Refers to the component on the window's root, so a pointer to it stays valid after the builder
  // is gone.
  Form& form;
};

PopupForm* BuildReviewForm(Node& parent) {
  FormBuilder<PopupReview> builder(parent, "Review", "icons/review", Palette::kBrass);
  // The second choice calls OnConfirm1, not OnCancel, and has a label field of its own.
  builder.form._confirm1BtnText =
      &builder.Add("Later", &PopupForm::OnConfirm1, kLeftButton, ButtonLook::Plain).label;
  builder.AddConfirm(kRightButton);
  return &builder.form;
}

PopupForm* BuildCanSkipForm(Node& parent) {
  FormBuilder<PopupCanSkip> builder(parent, "CanSkip", "icons/signpost", Palette::kSelected);
  // The only button, centred and with the primary look, yet it calls OnCancel.
  builder.AddCancel(0, ButtonLook::Primary);
  return &builder.form;
}

PopupForm* BuildExitForm(Node& parent) {
  FormBuilder<PopUpExit> builder(parent, "Exit", "icons/warning", Palette::kBad);
  builder.AddCancel(kLeftButton);
  builder.AddConfirm(kRightButton, ButtonLook::Danger);
  return &builder.form;
}

PopupForm* BuildBuffForm(Node& parent) {
  FormBuilder<PopupBuff> builder(parent, "Buff", "icons/blessing", Palette::kSelected);
  builder.AddOfferButtons();
  return &builder.form;
}

PopupForm* BuildGoldForm(Node& parent) {
  FormBuilder<PopupGold> builder(parent, "Gold", "icons/gold_hoard", Palette::kBrass);
  builder.AddOfferButtons();

  // The message makes room for a line that reads "(<coin> 57 X2)".
  constexpr float kLineHeight = 56;
  Node& message = builder.form._desc->node();
  // Moving up by half the line and shrinking by all of it keeps the top edge: 40 + 95 = 135
  // before, 68 + 67 = 135 after. The bottom rises by 56, from -55 to 1.
  message.position.y += kLineHeight / 2;
  message.size.y -= kLineHeight;
  Node& line = builder.window.body.AddChild("Sum", kMessageAt + Vec2(-70, -62));
  const TextLook sum{.size = 34, .color = Palette::kBrass, .align = Align::Left};
  AddLabel(line, "Bracket", "(", {-22, 0}, {24, kLineHeight}, sum);
  AddIcon(line, "Coin", "icons/gold", {0, -2}, 40);
  // The amount's box starts 24 right of the coin's middle (154 - 130), past the coin's half width
  // of 20. Its text has to bring the closing bracket, as only the opening one is a label here.
  builder.form._descCoin = &AddLabel(line, "Amount", "", {154, 0}, {260, kLineHeight}, sum);
  return &builder.form;
}

PopupForm* BuildErrorForm(Node& parent) {
  FormBuilder<PopupError> builder(parent, "Error", "logo/pendant_mark", Palette::kGem);
  builder.AddConfirm(0);
  return &builder.form;
}

/// Keeps toasts over a window's ribbon, where they hide nothing that the player needs. An achievement's
/// banner has that place first, and a purchase can bring both.
class ToastPlacer : public Component {
  static constexpr Vec2 kOverHeading = OnScreen(640, 48);
  static constexpr Vec2 kUnderBanner = OnScreen(640, 140);

  static bool IsBannerUp() {
    const AchievemantManager* goals = AchievemantManager::Instance();
    // Without an achievement service there is no banner. With one, the node named Completion has
    // to be found under the node of the animator.
    return goals && goals->_popUpAnimator->node().Require("Completion").opacity > 0;
  }

  void OnLateUpdate() override { node().position = IsBannerUp() ? kUnderBanner : kOverHeading; }
};

void BuildToast(Node& canvas, PopupManager& popups) {
  Node& anchor = canvas.AddChild("ToastAnchor");
  anchor.Add<ToastPlacer>();
  Node& toast = AddImage(anchor, "Toast", "ui/toast", {0, 0}, {470, 84}).node();
  // The icon takes its sprite's own size, so it is its holder that scales it to fit.
  Node& holder = toast.AddChild("IconHolder", {-166, 0});
  holder.scale = Vec2(0.8f);
  popups._toastImage = &AddImage(holder, "Icon", "icons/gold");
  popups._toastText = &AddLabel(toast, "ToastText", "", {26, 0}, {320, 56}, {.size = 28});
  popups._toastAnimator = &anchor.Add<Animator>("toast");
  popups._toastAnimator->realTime = true;
  popups._toastDefault = Assets::GetSprite("icons/gold");
  popups._toastaCoin = Assets::GetSprite("icons/gem");
}

}  // namespace

void BuildPopupService(Node& root) {
  Node& canvas = AddCanvas(root, "PopupManager", Canvas::Kind::Screen, Layer::Popups);
  PopupManager& popups = canvas.Add<PopupManager>();
  // Added before the forms so that it lies behind them; the windows are built without veils of
  // their own.
  popups._bg = &AddVeil(canvas, "PopupVeil");
  popups._bg->node().SetActive(false);

  Node& forms = canvas.AddChild("Forms");
  popups._reviewPopup = BuildReviewForm(forms);
  popups._canSkipPopup = BuildCanSkipForm(forms);
  popups._exitPopup = BuildExitForm(forms);
  popups._buffPopup = BuildBuffForm(forms);
  popups._goldPopup = BuildGoldForm(forms);
  popups._errorPopup = BuildErrorForm(forms);
  BuildToast(AddCanvas(canvas, "Toasts", Canvas::Kind::Nested, Layer::Overlay), popups);
}

}  // namespace vorne
