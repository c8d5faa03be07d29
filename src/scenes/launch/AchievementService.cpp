/*
 * Sets up the achievement service: its icons, the banner that announces a completed goal, and the
 * two set-up steps that DataManager is given. The banner hangs from an anchor. BannerPlacer moves
 * that anchor each frame to suit a menu or a fight, which leaves the banner's own node free for
 * the animation.
 */
#include "battle/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "foundation/data/DataManager.h"
#include "progression/achievement/AchievemantManager.h"
#include "scenes/Widgets.h"
#include "scenes/launch/LaunchScene.h"

namespace vorne {
namespace {

std::vector<const Sprite*> KindIcons() {
  using Kind = E::ACHIEVEMANT;
  // Sized by the index of KILLCOUNTE, so that has to be the highest index written here. Slots that
  // get no icon stay null.
  std::vector<const Sprite*> icons(E::Index(Kind::KILLCOUNTE) + 1);
  for (int kind = 0; kind < kAchievementCounters; ++kind)
    icons[kind] = Assets::GetSprite("icons/achieve_" + std::to_string(kind));
  icons[E::Index(Kind::CREDIT)] = Assets::GetSprite("icons/achieve_credit");
  icons[E::Index(Kind::SUPERGUARD)] = Assets::GetSprite("icons/achieve_super");
  icons[E::Index(Kind::KILLCOUNTE)] = Assets::GetSprite("icons/achieve_baal");
  return icons;
}

/// Keeps the banner off whatever matters. The menus have only a heading at the top, and buttons at the
/// bottom; a fight has the dark gauge at the top, and bare ground between the thumbs.
class BannerPlacer : public Component {
  static constexpr Vec2 kOverHeading = OnScreen(640, 56);
  static constexpr Vec2 kBetweenThumbs = OnScreen(540, 656);

  static bool IsFightInView() {
    using enum E::GAMESTATE;
    // Game() is reached only once an instance exists; without one, the banner takes its place over
    // the heading.
    if (!GameManager::Instance()) return false;
    const E::GAMESTATE state = Game().StateBehindPause();
    return state != MENU && state != READY && state != OVER;
  }

  void OnLateUpdate() override { node().position = IsFightInView() ? kBetweenThumbs : kOverHeading; }
};

void BuildCompletionPopup(Node& canvas, AchievemantManager& goals) {
  Node& anchor = canvas.AddChild("CompletionAnchor");
  anchor.Add<BannerPlacer>();
  // PopupService reads the opacity of this node, by name, through the animator on the anchor, to
  // move toasts out of the banner's way. Rename or move it only together with that lookup.
  Node& banner = anchor.AddChild("Completion");
  AddImage(banner, "Shadow", "ui/halo", {0, 0}, {760, 190}).color = kBlack;
  AddImage(banner, "Plate", "ui/row_reward", {0, 0}, {440, 88});
  Node& medal = banner.AddChild("Medal", {-180, 0});
  AddImage(medal, "Rays", "ui/rays", {0, 0}, {220, 220}).color = Palette::kBrass.WithAlpha(0.7f);
  goals._achieveCompleteIcon = &AddIcon(medal, "Icon", "icons/achieve_daily", {0, 0}, 104);
  goals._achieveCompleteText = &AddLabel(banner, "Headline", "", {40, 17}, {310, 26},
                                         {.size = 19, .color = Palette::kBrass, .align = Align::Left});
  goals._achieveCompleteName =
      &AddLabel(banner, "CompletedName", "", {40, -12}, {310, 36}, {.size = 27, .align = Align::Left});
  goals._popUpAnimator = &anchor.Add<Animator>("achievement_done");
  goals._popUpAnimator->realTime = true;
}

}  // namespace

void BuildAchievementService(Node& root, DataManager& data) {
  Node& canvas = AddCanvas(root, "AchievemantManager", Canvas::Kind::Screen, Layer::Overlay);
  AchievemantManager& goals = canvas.Add<AchievemantManager>();
  goals._achieveIcon = KindIcons();
  goals._getSprite.fill(Assets::GetSprite("icons/collect"));
  BuildCompletionPopup(canvas, goals);

  // The lambdas capture nothing and ask for the service when they are called.
  data._achievementSetUp = {[] { return Achievements().SetAchievemantManager(); },
                            [] { return Achievements().SetAchievemantData(); }};
}

}  // namespace vorne
