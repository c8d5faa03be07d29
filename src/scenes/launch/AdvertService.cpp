/*
 * Provides the game's own advert card and the waiting indicator of the advert manager.
 * BuildHouseAdverts installs the card's service on the platform unless one is there that should
 * stay, and BuildAdvertMgr fills in a node that its caller supplies. Both canvases share the
 * overlay layer, where the card is nearer.
 */
#include "engine/platform/Platform.h"
#include "foundation/GameOptions.h"
#include "foundation/services/AdvertMgr.h"
#include "foundation/services/AsyncTask.h"
#include "foundation/services/HouseAdvert.h"
#include "scenes/Widgets.h"
#include "scenes/launch/LaunchScene.h"

namespace vorne {
namespace {

// In front of everything else on the top layer, and the card in front of the indicator.
constexpr float kIndicatorDepth = -10;
constexpr float kCardDepth = -20;

/// A gunsmith's sign: two of the shop's guns on either side of a skull.
void BuildPoster(Node& poster) {
  AddGlow(poster, "Moonlight", {0, 20}, {900, 320}, Color::Hex(0x3a5c94, 0.6f));
  AddImage(poster, "Rays", "ui/rays", {0, 55}, {230, 200}).color = Palette::kBrass.WithAlpha(0.3f);
  // A mirrored pair: at side -1 the first gun stands at x -200, flipped and turned by -14; at 1
  // the second stands at 200, unflipped and turned by 14.
  for (const float side : {-1.0f, 1.0f}) {
    const char* sprite = side < 0 ? "guns/shopImg_wep_dragon" : "guns/shopImg_wep_dawn";
    Node& gun = AddIcon(poster, "Gun", sprite, {side * 200, 60}, 240).node();
    gun.scale.x = side;
    gun.rotation = side * 14;
  }
  AddIcon(poster, "Skull", "icons/skull", {0, 55}, 110);
  AddImage(poster, "Divider", "ui/divider", {0, -38}, {560, 24});
}

HouseAdvertCard& BuildCard(Node& canvas) {
  const Window window = AddWindow(canvas, "AdvertCard", {.size = {1020, 560}, .ribbonWidth = 560});
  HouseAdvertCard& card = window.root.Add<HouseAdvertCard>();
  card._notice = &window.title;

  Node& poster = AddImage(window.body, "Poster", "ui/panel_inset", {0, 45}, {920, 330}).node();
  BuildPoster(poster);
  card._slogan = &AddLabel(poster, "Slogan", "", {0, -100}, {840, 96}, {.size = 28, .wrap = true});

  // Countdown and bar are both 640 wide around -135, from -455 to 185, which leaves 40 before the
  // skip button begins at 225.
  card._countdown = &AddLabel(window.body, "Countdown", "", {-135, -166}, {640, 40},
                              {.color = Palette::kBrass, .align = Align::Left});
  card._progress = &AddProgressBar(window.body, "Progress", {-135, -204}, {640, 24});
  const TextButton skip = AddTextButton(window.body, "AdvertSkip", "", {340, -184}, {230, 76});
  skip.button.click.Subscribe(&card, &HouseAdvertCard::Skip);
  card._skipText = &skip.label;
  return card;
}

}  // namespace

void BuildHouseAdverts(Node& root) {
  // One that was installed beforehand, or by an earlier launch scene, stays.
  AdvertService* installed = Platform::Get().Adverts();
  // With no service, or a house service whose video is not available, the code goes on towards a
  // new card. Any other kind of service stays: the cast yields null for it, and its availability
  // is not asked.
  if (installed && (!dynamic_cast<HouseAdvertService*>(installed) || installed->IsRewardedVideoAvailable()))
    return;
  if (GameOptions::Current().noAdverts) return;

  Node& canvas = AddCanvas(root, "HouseAdverts", Canvas::Kind::Screen, Layer::Overlay);
  canvas.depth = kCardDepth;
  canvas.Add<AsyncTask>();
  Platform::Get().Use<HouseAdvertService>(&BuildCard(canvas));
}

void BuildAdvertMgr(Node& node) {
  // The caller creates the node, so its name, depth and canvas are set here.
  node.name = "AdvertMgr";
  node.depth = kIndicatorDepth;
  node.Add<Canvas>(Canvas::Kind::Screen, Layer::Overlay);
  AdvertMgr& adverts = node.Add<AdvertMgr>();

  Node& wait = node.AddChild("AdvertWait");
  AddBlocker(wait);
  AddVeil(wait, "Veil");
  AddGlow(wait, "Glow", {0, 0}, {300, 300}, Palette::kBrass.WithAlpha(0.25f));
  AddIcon(wait, "Icon", "icons/advert", {0, 0}, 52);
  adverts.waitUI = &wait;
  adverts.loading = &AddImage(wait, "Spinner", "ui/spinner", {0, 0}, {128, 128}).node();
}

}  // namespace vorne
