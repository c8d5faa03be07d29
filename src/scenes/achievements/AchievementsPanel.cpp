/*
 * Builds the achievements popup and hands its parts to the AchievemantController on the window's
 * root. The controller is created first, because the tabs and pages then fill its fields and
 * subscribe to it. A normal page with prizes in gold and a daily page with prizes in gems share
 * one well, and each holds a scrolling list of reward rows followed by rows for goals in progress.
 * The rows are a fixed stock, made hidden and with empty texts, so nothing here depends on the
 * player's progress.
 */
#include "scenes/achievements/AchievementsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/GameTables.h"
#include "foundation/popup/PopupManager.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/achievement/AchivemantItemInfo.h"
#include "scenes/Widgets.h"

namespace vorne {
namespace {

/// In front of the result screen, which opens it.
constexpr float kDepth = -20;
constexpr Vec2 kWindowSize{1060, 664};
constexpr Vec2 kWellAt{0, -52};
constexpr Vec2 kWellSize{980, 492};
constexpr Vec2 kListSize{kWellSize.x - 16, kWellSize.y - 16};
constexpr Vec2 kRowSize{940, 92};
constexpr float kRowGap = 3;
constexpr Vec2 kTabSize{290, 72};
// Comes to -52 + (492 + 72) / 2 - 2 = 228. The tabs' lower edge is then at 192, dipping 2 below
// the well's top at 194.
constexpr float kTabRow = kWellAt.y + (kWellSize.y + kTabSize.y) / 2 - 2;
// The stock of reward rows on the normal page; the daily page has kDailySlots instead.
constexpr int kRewardRows = 8;

enum class RowKind { InProgress, Reward };

/// Shows which part of its list is in view, and is unseen while all of it is.
class ScrollThumb : public Component {
 public:
  explicit ScrollThumb(const ScrollView& view) : _view(view) {}

 private:
  void OnLateUpdate() override {
    const float track = _view.node().size.y;
    // Content shorter than the track counts as the track's height, which gives a share of 1 and
    // hides the thumb. With a track of 476 and content of 952 the share is 0.5 and the thumb is
    // 238 high.
    const float share = track / std::max(_view.content().size.y, track);
    node().opacity = share < 1 ? 1 : 0;
    node().size.y = track * share;
    // Position 0 puts the thumb at the top and 1 at the bottom: +119 and -119 for a thumb of 238
    // on a track of 476. The clamp keeps it on the track if the list is pulled past an end.
    node().position.y = (0.5f - Clamp01(_view.NormalizedPosition().y)) * (track - node().size.y);
  }

  const ScrollView& _view;
};

/// Starts its list from the top each time it is shown, because that is where the rewards are.
class RewindWhenShown : public Component {
  void OnShow() override { node().position = {0, 0}; }
};

/// Returns the node that the rows go on.
Node& AddList(Node& page) {
  ScrollView& view = page.AddChild("List", {-4, 0}, kListSize).Add<ScrollView>(ScrollView::Axis::Vertical);
  view.content().Add<VerticalList>(kRowGap);
  view.content().Add<RewindWhenShown>();
  // On the page and not on the content, so that it does not scroll away with the rows.
  Node& thumb = page.AddChild("Thumb", {kListSize.x / 2 - 5, 0}, {5, kListSize.y});
  thumb.Add<Image>(Palette::kBrass.WithAlpha(0.7f));
  thumb.Add<ScrollThumb>(view);
  return view.content();
}

void AddPrize(AchivemantItemInfo& item, std::string_view currency, float x) {
  Node& prize = item.node().AddChild("Prize", {x, 0});
  AddIcon(prize, "Currency", currency, {-46, 0}, 44);
  item._rewardText = &AddLabel(prize, "Amount", "", {28, 0}, {96, 40},
                               {.size = 28, .color = Palette::kBrass, .align = Align::Left});
  // Holds the icon and the amount together, so both can be moved or hidden as one.
  item._rewardObject = &prize;
}

void AddProgress(AchivemantItemInfo& item, std::string_view currency) {
  item._progressBar = &AddProgressBar(item.node(), "Bar", {190, -16}, {200, 20});
  item._currentProgress = &AddLabel(item.node(), "Progress", "", {190, 13}, {200, 30}, {.size = 22});
  AddPrize(item, currency, 384);
}

void AddCollectButton(AchivemantItemInfo& item, std::string_view currency) {
  AddPrize(item, currency, 166);
  // Needs the `_rewardObject` that AddPrize has just set. The prize moves up to make room for the
  // progress line below it.
  item._rewardObject->position.y = 11;
  item._currentProgress = &AddLabel(item.node(), "Progress", "", {164, -24}, {136, 22},
                                    {.size = 16, .bold = false, .outline = 0});
  const TextButton collect =
      AddTextButton(item.node(), "Collect", "TEXT_COLLECT", {350, 0}, {216, 72}, ButtonLook::Primary);
  item._achieveRewardLocal = &AddButtonIcon(collect, "icons/collect");
  collect.button.click.Subscribe(&item, &AchivemantItemInfo::OnGetReward);
}

// Both kinds share the medal, name and description, and differ in the right half. Only rows in
// progress get a `_progressBar`, and only reward rows get an `_achieveRewardLocal` and a button to
// collect with, so check the kind before using those fields.
AchivemantItemInfo& AddRow(Node& list, RowKind kind, std::string_view currency) {
  const bool reward = kind == RowKind::Reward;
  Node& row =
      AddImage(list, reward ? "Reward" : "Goal", reward ? "ui/row_reward" : "ui/row", {0, 0}, kRowSize)
          .node();
  row.SetActive(false);
  AchivemantItemInfo& item = row.Add<AchivemantItemInfo>();
  item._iconSprite = &AddIcon(row, "Medal", "icons/achieve_daily", {-418, 0}, 76);
  item._nameText =
      &AddLabel(row, "Name", "", {-146, 21}, {440, 34},
                {.size = 25, .color = reward ? Palette::kBrass : Palette::kCream, .align = Align::Left});
  item._descText = &AddLabel(row, "Description", "", {-146, -16}, {440, 44},
                             {.size = 19,
                              .color = Color::Hex(0xc4c4cc),
                              .align = Align::Left,
                              .wrap = true,
                              .bold = false,
                              .outline = 0});
  (reward ? AddCollectButton : AddProgress)(item, currency);
  return item;
}

AchievemantController::Items AddRows(AchievemantController& popup, Node& list, int count, RowKind kind,
                                     std::string_view currency) {
  AchievemantController::Items items;
  for (int i = 0; i < count; ++i) {
    items.push_back(&AddRow(list, kind, currency));
    items.back()->SetController(&popup);
  }
  return items;
}

void BuildNormalPage(Node& well, AchievemantController& popup) {
  popup._normalAchieve = &well.AddChild("NormalPage");
  Node& list = AddList(*popup._normalAchieve);
  // Made before the goals, because rows are listed in the order they are added and the rewards
  // belong at the top.
  popup._achieveRewardList = AddRows(popup, list, kRewardRows, RowKind::Reward, "icons/gold");
  popup._achieveList = AddRows(popup, list, kAchievementCounters + 1, RowKind::InProgress, "icons/gold");
}

void BuildDailyPage(Node& well, AchievemantController& popup) {
  popup._dailyAchieve = &well.AddChild("DailyPage");
  Node& list = AddList(*popup._dailyAchieve);
  popup._achieveDailyRewardList = AddRows(popup, list, kDailySlots, RowKind::Reward, "icons/gem");
  popup._achieveDailyList = AddRows(popup, list, kDailySlots, RowKind::InProgress, "icons/gem");

  // Beside the list rather than in it, so it neither scrolls nor takes a row's place.
  // `_clearAchieve` refers to the whole group, from rays to message.
  Node& allDone = popup._dailyAchieve->AddChild("AllDone");
  AddImage(allDone, "Rays", "ui/rays", {0, 60}, {340, 340}).color = Palette::kBrass.WithAlpha(0.3f);
  AddIcon(allDone, "Seal", "hud/ok_seal", {0, 60}, 170);
  AddImage(allDone, "Divider", "ui/divider", {0, -70});
  popup._clearText = &AddLabel(allDone, "Message", "", {0, -130}, {820, 84}, {.size = 30, .wrap = true});
  popup._clearAchieve = &allDone;
}

struct Tab {
  Button& button;
  Image* face;
  Label* caption;
};

Tab AddTab(Node& body, std::string name, std::string_view icon, float x, Signal<bool>& rewardWaits) {
  Button& button = AddButton(body, std::move(name), "ui/tab_off", {x, kTabRow}, kTabSize);
  Node& tab = button.node();
  AddIcon(tab, "Icon", icon, {-98, -4}, 42);
  Label& caption = AddLabel(tab, "Caption", "", {22, -4}, {184, 40}, {.size = 24});
  Node& badge = AddBadge(tab, "TabBadge", {126, 24});
  // `badge` is itself a reference, so the lambda refers to the node and not to a local that ends
  // with this function. The signal's value directly shows or hides the badge.
  rewardWaits.Subscribe(&badge, [&badge](bool waits) { badge.SetActive(waits); });
  return {button, tab.Get<Image>(), &caption};
}

void BuildTabs(Node& body, AchievemantController& popup) {
  const Tab normal = AddTab(body, "NormalTab", "icons/trophy", -335, popup.OnAchieveShowNotiDelegate);
  normal.button.click.Subscribe(&popup, &AchievemantController::OnNormalOpen);
  popup._normalSprite = normal.face;
  popup._normalText = normal.caption;

  // At 290 wide the normal tab covers -480..-190 and this one -184..106, which leaves the time's
  // box, 122..482, free on the right.
  const Tab daily = AddTab(body, "DailyTab", "icons/calendar", -39, popup.OnCheckDailyAchieveDelegate);
  daily.button.click.Subscribe(&popup, &AchievemantController::OnDailyOpen);
  popup._dailySprite = daily.face;
  popup._dailyText = daily.caption;

  popup._timeleftText = &AddLabel(body, "TimeLeft", "", {302, kTabRow - 8}, {360, 36},
                                  {.size = 22, .color = Palette::kBrass, .align = Align::Right});
  // The same label as `_timeleftText`, given as a node so that it can be shown and hidden.
  popup._dailyAchieveCoolTimeText = &popup._timeleftText->node();
}

}  // namespace

AchievemantController& BuildAchievementsPopup(Node& root) {
  Node& canvas = AddCanvas(root, "AchievementsCanvas", Canvas::Kind::Screen, Layer::Panels);
  canvas.depth = kDepth;
  const Window window = AddWindow(canvas, "Achievements",
                                  {.size = kWindowSize, .at = {0, -14}, .closeName = "AchievementsClose"});
  AchievemantController& popup = window.root.Add<AchievemantController>();
  popup._titleText = &window.title;
  // Read once, here, so the PopupManager must already have its toast when this popup is built.
  popup._tostPopUp = Popups()._toastAnimator;
  // Not null, because the window was given a `closeName`.
  window.close->click.Subscribe(&popup, &AchievemantController::OnAchieveClose);

  BuildTabs(window.body, popup);
  Node& well = AddImage(window.body, "Well", "ui/panel_inset", kWellAt, kWellSize).node();
  BuildNormalPage(well, popup);
  BuildDailyPage(well, popup);
  return popup;
}

}  // namespace vorne
