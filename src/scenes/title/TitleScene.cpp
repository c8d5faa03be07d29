/*
 * Assembles the title scene: camera, title manager, panels, the title's own screen and the covers.
 * The manager is made before the parts, because their builders store what they make in its fields.
 * The panels come before the screen, as the menus need the achievements popup to be there.
 */
#include "scenes/title/TitleScene.h"

#include "progression/achievement/AchievemantController.h"
#include "progression/title/TitleAnimationEndEvent.h"
#include "progression/title/TitleTalk.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "scenes/achievements/AchievementsPanel.h"
#include "scenes/hud/Speech.h"
#include "scenes/launch/LaunchScene.h"
#include "scenes/shop/ShopPanel.h"
#include "scenes/skipmap/SkipMap.h"

namespace vorne {
namespace {

void BuildPanels(Node& root, TitleManager& title) {
  title._shopController = &BuildShop(root);
  title._achievemantController = &BuildAchievementsPopup(root);
  // Reads the controller stored just above, so it has to stay after that line.
  title._achievemantControllerObject = &title._achievemantController->node();
  title._miniMap = &BuildSkipMap(root);
  BuildOptions(root, title);
  BuildCredits(root, title);
}

void BuildStartAnimation(Node& canvas, TitleManager& title) {
  title._startAnimator = &canvas.Add<Animator>("title_start");
  canvas.Add<TitleAnimationEndEvent>()._titleMgr = &title;
}

/// Over every panel, and under the popups.
void BuildCovers(Node& root, TitleManager& title) {
  Node& covers = AddCanvas(root, "Covers", Canvas::Kind::Screen, Layer::Panels);
  // The covers share the panels' layer, so the layer alone can't put them on top. The low depth
  // does.
  covers.depth = -100;
  title._startBlocker = &AddBlocker(covers, "StartBlocker").node();
  // Left active, it would lie over the whole scene and take the clicks meant for the menus.
  title._startBlocker->SetActive(false);
  title._bgBlack = &AddVeil(covers, "Black", kBlack);
}

}  // namespace

void BuildTitleScene(Node& root) {
  AddCamera(root);
  TitleManager& title = root.AddChild("TitleManager").Add<TitleManager>();
  // The function itself is stored, not its result, so nothing is built at this point.
  title.advertMgrPre = BuildAdvertMgr;
  BuildPanels(root, title);

  Node& canvas = AddCanvas(root, "TitleScreen", Canvas::Kind::Screen, Layer::UI);
  BuildVista(canvas, title);
  // Over his hat, in the gap between the Records drawer, the purse and the logo.
  AddSpeechBubble(canvas, OnScreen(352, 238), 172).node().Add<TitleTalk>();
  BuildMenus(canvas, title);
  BuildStartAnimation(canvas, title);
  BuildCovers(root, title);
}

}  // namespace vorne
