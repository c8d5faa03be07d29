/*
 * Builds the effects of the skip and the full-screen covers of a battle, and hands pointers to
 * them to the scene's UIManager. Each image and effect is left inactive, transparent or off to the
 * side, ready for code to bring it in. Among nodes of one layer, a lower depth is nearer to the
 * viewer.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "interface/hud/DamagedScreenEffect.h"
#include "interface/hud/UIManager.h"
#include "scenes/Widgets.h"
#include "scenes/hud/HudParts.h"

namespace vorne {
namespace {

/// A hit is shown up to every frame, and is gone after a dozen.
constexpr int kSkipHits = 12;
constexpr Vec2 kGunnerChest{-3.6f, kGroundY + 1.25f};

Node& AddScreenLayer(Node& root, std::string name, Layer layer, float depth) {
  Node& canvas = AddCanvas(root, std::move(name), Canvas::Kind::Screen, layer);
  canvas.depth = depth;
  return canvas;
}

/// Clear, until code fades it in.
Image& AddFullScreen(Node& canvas, std::string name, std::string_view sprite) {
  Image& image = AddImage(canvas, std::move(name), sprite, {0, 0}, kDesignSize);
  image.color.a = 0;
  return image;
}

// The node is switched off before the system is added, and the system starts when shown, so an
// effect stays still until code activates its node.
ParticleSystem& AddHiddenEffect(Node& parent, const char* effect, Vec2 at = {0, 0}) {
  Node& node = parent.AddChild(effect, at);
  node.SetActive(false);
  return node.Add<ParticleSystem>(effect, ParticleSystem::Start::WhenShown);
}

}  // namespace

void BuildSkipEffects(BattleScene& scene) {
  UIManager& ui = scene.ui;
  // For the skip the gunner comes forward to depth -14, before the backdrop and the aura.
  Node& backdrop = AddScreenLayer(scene.root, "Skip", Layer::Default, -10);
  ui._skipEffectBG = &AddFullScreen(backdrop, "SkipBackdrop", "overlays/skip_backdrop");

  Node& effects = scene.root.AddChild("SkipEffects");
  effects.layer = Layer::Default;
  effects.depth = -12;
  ui._skipPlayerParticle = &AddHiddenEffect(effects, "skip_aura", kGunnerChest);
  // Big and small hits are added in the same pass, so both lists hold twelve and can share an
  // index.
  for (int i = 0; i < kSkipHits; ++i) {
    ui._skipAttackObj.push_back(&AddHiddenEffect(effects, "skip_hit_big").node());
    ui._skipAttackObjSmall.push_back(&AddHiddenEffect(effects, "skip_hit_small").node());
  }
}

void BuildScreenCovers(BattleScene& scene) {
  UIManager& ui = scene.ui;
  // Over the fight and its numbers, under the balloons.
  Node& behindPendant = AddScreenLayer(scene.root, "BehindPendant", Layer::Labels, -0.5f);
  ui._blackBG = &AddVeil(behindPendant, "PendantBackdrop", Palette::kVeil.WithAlpha(0.88f)).node();
  ui._blackBG->SetActive(false);
  ui._blackBG->Add<Animator>("fade_in");

  Node& overField = AddScreenLayer(scene.root, "OverField", Layer::Labels, -2);
  ui._stageChangeWall = &AddImage(overField, "WaveWall", "hud/wave_wall", {-1750, 0}).node();
  ui._dsEffect = &overField.Add<DamagedScreenEffect>();
  ui._dsEffect->_damagedEffect = {&AddFullScreen(overField, "HitFlash", "overlays/hit_flash")};

  Node& overHud = AddScreenLayer(scene.root, "OverHud", Layer::TopUI, -10);
  // Both transparent and inactive, so code that fades to white has to activate the node as well as
  // raise the alpha.
  ui._whiteBG = &AddVeil(overHud, "WhiteFade", kWhite.WithAlpha(0));
  ui._whiteBG->node().SetActive(false);
}

}  // namespace vorne
