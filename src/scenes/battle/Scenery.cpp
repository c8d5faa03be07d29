/*
 * Builds the scenery behind and before the fight, and fills the lists from which BackgroundChanger
 * and BackgroundManager dress it for a theme. Those lists run parallel to kThemes, so one theme
 * index picks the sky, backdrop, fog colour, weather and layer sprites together. The order of
 * calls matters: the manager's theme list is sized before any layer is added, and the sky pictures
 * are loaded before the tiles are measured.
 */
#include <fmt/format.h>

#include <array>

#include "battle/flow/GameManager.h"
#include "battle/scenery/BackgroundChanger.h"
#include "battle/scenery/BackgroundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/Widgets.h"
#include "scenes/battle/BattleScene.h"

namespace vorne {
namespace {

// The name is a piece of the asset names, as in "theme_grave/sky" and "weather_grave". The fog is
// a hex colour without alpha, which kFogAlpha supplies.
struct Theme {
  const char* name;
  unsigned fog;
};

// The position here is the theme's index in each list built below, so a reorder shifts them all
// alike. With fewer entries than kThemeCount, the rest would have a null name.
constexpr std::array<Theme, kThemeCount> kThemes{{{"grave", 0x8f9aa6},
                                                  {"forest", 0x6fa088},
                                                  {"city", 0x6c8fb8},
                                                  {"abyss", 0x8c6cc0},
                                                  {"burning", 0xc05a38}}};
constexpr float kFogAlpha = 0.45f;

/// A place in the world, from screen pixels.
Vec2 At(float x, float y) { return OnScreen(x, y) / kPixelsPerUnit; }

/// A sprite of the sheet "layers", with its pivot at a place on the screen.
struct Prop {
  // Names both the node and its sprite in the sheet, so two props may share a name, as the grass
  // does.
  const char* name;
  float x, y;
  bool flipped = false;
};

/// `sprites` is the list of StageBackground that the layer's number stands for.
void AddLayer(Node& parent, BackgroundManager& manager, std::string name, StageBackground::LayerLv layerLv,
              StageBackground::Sprites StageBackground::*sprites, std::initializer_list<Prop> props) {
  Node& layer = parent.AddChild(std::move(name));
  manager._bgLayers.push_back(&layer.Add<BGController>(layerLv));
  for (const Prop& prop : props) {
    Node& node = layer.AddChild(prop.name, At(prop.x, prop.y));
    // Mirrors the prop about its pivot, which stays at the given place.
    if (prop.flipped) node.scale.x = -1;
    node.Add<SpriteRenderer>();
    node.Add<BGObject>();
    // The renderer gets no sprite here. The sprite goes into every theme's list in the order of
    // the props, so entry n belongs to the layer's n-th prop.
    const Sprite* sprite = Assets::GetSprite(fmt::format("layers/{}", prop.name));
    // Runs over the themes that exist by now: with an empty `_images` nothing would be stored.
    for (StageBackground& theme : manager._images) (theme.*sprites).push_back(sprite);
  }
}

void AddSky(Node& parent, BackgroundChanger& changer) {
  // A loop is a whole number of tiles, so the wrap cannot be seen. Two more cover the screen at its end.
  constexpr int kTilesPerLoop = 3;
  constexpr float kTileWidth = BackgroundChanger::kSkyLoop / kTilesPerLoop;
  // Tall enough for the hardest shake.
  constexpr float kTileHeight = 5.9f;
  // Measured on the first theme's sky alone, so the skies need one common size to fit the tiles.
  // The list must not be empty here.
  const Vec2 drawnSize = changer._useSkyImgs.front()->size / kPixelsPerUnit;

  changer._skyObj = &parent.AddChild("Sky", At(400, 270));
  // Makes five tiles, at 0 to 4 widths. When the sky has moved left by a loop of three, tiles 3
  // and 4 stand where 0 and 1 began.
  for (int i = 0; i < kTilesPerLoop + 2; ++i) {
    Node& tile = changer._skyObj->AddChild("Tile", {static_cast<float>(i) * kTileWidth, 0});
    tile.scale = Vec2(kTileWidth, kTileHeight) / drawnSize;
    changer._sky.push_back(&tile.Add<SpriteRenderer>());
  }
}

void AddDistance(Node& parent, BackgroundChanger& changer) {
  for (const Theme& theme : kThemes) {
    changer._useSkyImgs.push_back(Assets::GetSprite(fmt::format("theme_{}/sky", theme.name)));
    changer._useBackgroundImgs.push_back(Assets::GetSprite(fmt::format("theme_{}/backdrop", theme.name)));
  }
  // Comes after the loop because it reads the first sky picture.
  AddSky(parent, changer);
  changer._skyBackground = &parent.AddChild("Backdrop", At(640, 270)).Add<SpriteRenderer>();
  changer._frontSky = &parent.AddChild("FrontSky", At(640, 100));
  changer._frontSky->Add<SpriteRenderer>("theme_burning/front_sky");
}

void AddFog(Node& parent, BackgroundChanger& changer) {
  changer._fog = &parent.AddChild("Fog", At(640, 515)).Add<SpriteRenderer>("layers/fog");
  for (const Theme& theme : kThemes) changer._fogColors.push_back(Color::Hex(theme.fog, kFogAlpha));
}

void AddWeather(Node& parent, BackgroundChanger& changer) {
  for (const Theme& theme : kThemes) {
    const std::string effect = fmt::format("weather_{}", theme.name);
    Node& weather = parent.AddChild(effect);
    // Off before the particles are added, and they start when shown, so no weather plays until its
    // node is switched on.
    weather.SetActive(false);
    weather.AddChild("Particles").Add<ParticleSystem>(effect, ParticleSystem::Start::WhenShown);
    changer._bgEffect.push_back(&weather);
  }
}

}  // namespace

void BuildScenery(BattleScene& scene) {
  using Set = StageBackground;
  Node& back = scene.root.AddChild("Scenery");
  back.layer = Layer::Scenery;
  auto& changer = back.Add<BackgroundChanger>();
  auto& manager = back.Add<BackgroundManager>();
  manager._images.resize(kThemeCount);

  AddDistance(back, changer);
  AddLayer(back, manager, "Road", Set::kTile, &Set::_tileSprite, {{"ground", 640, 620}});
  AddLayer(back, manager, "Wayside", Set::kLv3, &Set::_lv3Sprite,
           {{"post", 130, 522},
            {"milestone", 440, 521},
            {"stones", 1090, 524},
            {"grass", 850, 522},
            {"grass", 1230, 526, true}});
  AddFog(back, changer);
  AddLayer(back, manager, "Tree", Set::kLv2, &Set::_lv2Sprite,
           {{"tree_bough", 0, 0}, {"tree_trunk", 0, 560}});

  Node& front = scene.root.AddChild("Foreground");
  front.layer = Layer::Foreground;
  AddWeather(front, changer);
  AddLayer(front, manager, "Thorns", Set::kLv1, &Set::_lv1Sprite,
           {{"thorns", -10, 725}, {"thorns", 1290, 725, true}});
  // Both names must match those that AddWeather gives, so it has to run first.
  scene.game._boss2EFrogffect = {&front.Require("weather_forest").Require("Particles")};
}

}  // namespace vorne
