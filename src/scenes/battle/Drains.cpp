/*
 * Fills the orb and coin pools once, while the scene is built. The nodes hang hidden under one
 * "Drains" node on the effects layer, and GameManager's lists get pointers to them. The gauge's
 * aura node must be set before BuildDrains runs, as its pointer is copied into each orb.
 */
#include "battle/flow/GameManager.h"
#include "battle/gauge/CoinDrain.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/gauge/ObjectDrain.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "scenes/battle/BattleScene.h"

namespace vorne {
namespace {

constexpr int kOrbs = 40;
constexpr int kCoins = 60;

Node& AddOrb(Node& pool, Node* goal) {
  Node& orb = pool.AddChild("SoulOrb");
  // Hidden before the particle system joins, as that is set to play when its node is shown.
  orb.SetActive(false);
  orb.Add<ParticleSystem>("soul_orb", ParticleSystem::Start::WhenShown);
  ObjectDrain& drain = orb.Add<ObjectDrain>();
  drain._control1Object = &pool;
  drain._control2Object = drain._endObject = goal;
  return orb;
}

Node& AddCoin(Node& pool) {
  Node& coin = pool.AddChild("Coin");
  coin.SetActive(false);
  // Each spins at its own pace and lands at its own depth on the road, so that a drop scatters.
  AddFigure(coin, "coin").speed = CosmeticRandom().Float(0.8f, 1.3f);
  // The floor falls between 0.2 below the ground line and 0.1 above it.
  coin.Add<Body>().floor = kGroundY + CosmeticRandom().Float(-0.2f, 0.1f);
  coin.Add<CoinDrain>();
  return coin;
}

}  // namespace

void BuildDrains(BattleScene& scene) {
  Node& pool = scene.root.AddChild("Drains");
  pool.layer = Layer::Effects;
  for (int i = 0; i < kOrbs; ++i)
    scene.game._soulDrainObjs.push_back(&AddOrb(pool, scene.gauge._uiAuraObject));
  for (int i = 0; i < kCoins; ++i) scene.game._coinDrainObjs.push_back(&AddCoin(pool));
}

}  // namespace vorne
