/*
 * Puts the launch scene together: a camera, the splash, the data hub and the long-lived services.
 * The splash's progress label goes to the hub, and the hub goes to the achievement service to
 * receive its set-up steps. Sound and adverts may survive from an earlier launch scene, so they
 * are checked for before another is made.
 */
#include "scenes/launch/LaunchScene.h"
#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/SplashManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/DataContainer.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"

namespace vorne {
namespace {

/// Returns the progress label.
Label& BuildSplash(Node& root) {
  Node& canvas = AddCanvas(root, "Splash", Canvas::Kind::Screen, Layer::UI);
  AddVeil(canvas, "Night", Color::Hex(0x05060c));
  Node& emblem = canvas.AddChild("Emblem", {0, 60});
  AddGlow(emblem, "Moonlight", {0, 0}, {1100, 800}, Color::Hex(0x24406a, 0.5f));
  AddImage(emblem, "Rays", "ui/rays", {0, 60}, {560, 560}).color = Palette::kBrass.WithAlpha(0.14f);
  AddGlow(emblem, "Halo", {0, 60}, {380, 380}, Palette::kBrass.WithAlpha(0.3f));
  AddImage(emblem, "Pendant", "logo/pendant_mark", {0, 70}, {220, 220});
  AddImage(emblem, "Logo", "logo/logo", {0, -130}, {448, 160});
  emblem.Add<Animator>("splash");

  // A developer's progress text is black.
  if (GameOptions::Current().developer)
    canvas.AddChild("ProgressStrip", {0, -265}, {2 * kDesignSize.x, 90}).Add<Image>(Palette::kCream);
  Label& progress = AddLabel(canvas, "Progress", "", {0, -265}, {1100, 130},
                             {.size = 20, .color = Palette::kDim, .wrap = true, .bold = false, .outline = 0});
  // Added last so that it covers the rest of the splash, and transparent until something raises
  // its alpha.
  canvas.Add<SplashManager>()._bgblack = &AddVeil(canvas, "Black", kBlack.WithAlpha(0));
  return progress;
}

DataManager& BuildDataHub(Node& root, Label& progress) {
  DataManager& data = root.AddChild("DataManager").Add<DataManager>();
  // A function, not a node: the hub can have the advert manager built when it needs one.
  data.advertMgrPre = BuildAdvertMgr;
  data.ShowProgress = &progress;
  data._resetPlayerpref = GameOptions::Current().resetPreferences;
  // An empty server name means local tables; any other value turns this off.
  data._buildLocal = GameOptions::Current().tableServer.empty();
  data._enemyAnimatorData = {Assets::GetRig("generic")};
  data.node().Add<DataContainer>();
  return data;
}

}  // namespace

void BuildLaunchScene(Node& root) {
  AddCamera(root);
  Label& progress = BuildSplash(root);
  // The hub comes first: the other services find the saves and the texts loaded when they are created.
  DataManager& data = BuildDataHub(root, progress);
  // A sound manager from an earlier launch scene stays, so that there is no second one.
  if (!SoundManager::Instance()) root.AddChild("SoundManager").Add<SoundManager>();
  BuildPassiveService(root);
  BuildPopupService(root);
  BuildAchievementService(root, data);
  BuildHouseAdverts(root);
}

}  // namespace vorne
