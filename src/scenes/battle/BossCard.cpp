#include "scenes/battle/BossCard.h"

#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/boss/EnemyBossAnimationEvent.h"
#include "engine/animation/Animator.h"
#include "foundation/text/LocalText.h"
#include "scenes/Widgets.h"
#include "scenes/battle/BattleScene.h"

namespace vorne {
namespace {

/// Each boss's colour, by body.
constexpr Color kAccents[EnemyBoss::kBodyCount] = {Color::Hex(0xcfe4ff), Color::Hex(0x7cf0a0),
                                                   Color::Hex(0x6cc8ff), Color::Hex(0xc88cff),
                                                   Color::Hex(0xff5a3c)};
/// The light behind each, deep enough for his body to stand out. Baal is red, so his is the night's blue.
constexpr Color kBacklights[EnemyBoss::kBodyCount] = {Color::Hex(0xb02840), Color::Hex(0x0c6c70),
                                                      Color::Hex(0x3428a0), Color::Hex(0x8c1c78),
                                                      Color::Hex(0x2c54b8)};
constexpr Color kNight = Color::Hex(0x05060c);
/// The close-up keeps the boss right of the middle, so the words go left.
constexpr Vec2 kPlatePlace{-365, -172};
constexpr float kPlateTilt = 3;
constexpr float kPlateScale = 0.85f;

/// Colours the backdrop for the boss who stands before it.
class Backlight : public Component {
 public:
  Backlight(const EnemyBoss& boss, Image& glow, Image& rays) : _boss(boss), _glow(glow), _rays(rays) {}

 private:
  void OnLateUpdate() override {
    for (int body = 0; body < EnemyBoss::kBodyCount; ++body) {
      if (!_boss._monsters[body]->IsActive()) continue;
      _glow.color = kBacklights[body].WithAlpha(0.85f);
      _rays.color = Lerp(kBacklights[body], kWhite, 0.3f).WithAlpha(0.45f);
    }
  }

  const EnemyBoss& _boss;
  Image& _glow;
  Image& _rays;
};

void AddCinemaBars(Node& card) {
  constexpr Vec2 kSize{1400, 140};
  for (const float side : {1.0f, -1.0f}) {
    Node& bar = card.AddChild(side > 0 ? "TopBar" : "BottomBar", {0, side * 372}, kSize);
    bar.Add<Image>(kNight);
    bar.AddChild("Edge", {0, -side * kSize.y / 2}, {kSize.x, 2}).Add<Image>(Palette::kBrass.WithAlpha(0.6f));
  }
}

/// One boss's name in his colour. The card's clips show one of the five.
void AddTitle(Node& plate, int body) {
  const Color accent = kAccents[body];
  Node& title = plate.AddChild(fmt::format("Title{}", body + 1));
  title.opacity = 0;
  AddGlow(title, "Glow", {0, 30}, {860, 250}, accent.WithAlpha(0.4f));
  AddImage(title, "Edges", "boss_card/edges").color = accent;
  AddLabel(title.AddChild(fmt::format("Word{}", body + 1), {0, 32}), "BossName",
           LocalText(fmt::format("TEXT_BOSS_NAME_{}", body + 1)), {0, 0}, {580, 120},
           {.size = 88, .color = Lerp(Palette::kCream, accent, 0.25f), .outline = 4});
}

void AddCard(BattleScene& scene, EnemyBoss& boss) {
  Node& card = AddCanvas(scene.root, "BossCard", Canvas::Kind::Pixels, Layer::TopUI);
  card.SetActive(false);
  AddCinemaBars(card);

  Node& plate = card.AddChild("Plate", kPlatePlace);
  plate.rotation = kPlateTilt;
  plate.scale = Vec2(kPlateScale);
  AddImage(plate, "Slash", "boss_card/slash");
  for (int body = 0; body < EnemyBoss::kBodyCount; ++body) AddTitle(plate, body);
  AddImage(plate, "Rule", "ui/divider", {0, -26}, {480, 24});
  scene.game._bossNameDes =
      &AddLabel(plate, "Nickname", "", {0, -60}, {580, 44}, {.size = 30, .color = Palette::kBrass});
  AddGlow(plate, "Glint", {0, 32}, {420, 90}, kWhite);
  AddVeil(card, "Flash", kWhite).node().opacity = 0;

  scene.game._bossCanvas = &card;
  scene.game._bossNameAnim = &card.Add<Animator>("boss_card");
  card.Add<EnemyBossAnimationEvent>(boss);
}

void AddBackdrop(BattleScene& scene, const EnemyBoss& boss) {
  // On the screen rather than in the world, so that it frames every boss alike.
  Node& backdrop = AddCanvas(scene.root, "BossBackdrop", Canvas::Kind::Pixels, Layer::Default);
  backdrop.depth = kBossBackdropDepth;
  backdrop.SetActive(false);
  AddVeil(backdrop, "Dark", kNight.WithAlpha(0.96f));

  Node& burst = backdrop.AddChild("Burst", {220, 0});
  Image& glow = AddGlow(burst, "Glow", {0, 0}, {1700, 1300}, kWhite);
  Image& rays = AddImage(burst, "Rays", "boss_card/rays", {0, 0}, Vec2(2000));
  rays.blend = Blend::Additive;
  backdrop.Add<Backlight>(boss, glow, rays);
  backdrop.Add<Animator>("boss_backdrop");
  scene.game._bossBg = &backdrop;
}

}  // namespace

void BuildBossCard(BattleScene& scene, EnemyBoss& boss) {
  AddBackdrop(scene, boss);
  AddCard(scene, boss);
}

}  // namespace vorne
