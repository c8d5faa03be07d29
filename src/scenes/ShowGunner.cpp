#include "scenes/ShowGunner.h"

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/render/Assets.h"
#include "foundation/data/PassiveManager.h"

namespace vorne {
namespace {

/// Below this he is drawn from the small bakes of his drawings.
constexpr float kSmallestFullBake = 0.5f;

/// "gunner.hunter" becomes "gunner_small.hunter".
std::string SmallBakeOf(const std::string& sheet) {
  const std::size_t skin = sheet.find('.');
  return skin == std::string::npos ? sheet + "_small" : sheet.substr(0, skin) + "_small" + sheet.substr(skin);
}

/// Far below the size it was drawn at, a full bake's fine lines break into jagged steps. This dresses each
/// renderer in the small bake of whatever its worn material shows, so costume and gun changes still follow.
class WearsSmallBakes : public Component {
 public:
  void Take(Figure& figure) {
    const Sheet* small = Assets::GetSheet(SmallBakeOf(figure.rig().sheet->name));
    for (Renderer& renderer : figure.renderers()) {
      if (!renderer.sharedMaterial) {
        renderer.material.mainTexture = small;
        continue;
      }
      _worn.push_back({&renderer, std::move(renderer.sharedMaterial)});
      renderer.sharedMaterial = nullptr;
    }
    OnLateUpdate();
  }

 private:
  struct Worn {
    Renderer* renderer;
    std::shared_ptr<const Material> material;
  };

  void OnLateUpdate() override {
    for (const Worn& worn : _worn) {
      const Texture& full = worn.material->mainTexture;
      worn.renderer->material = *worn.material;
      if (full.skin) worn.renderer->material.mainTexture = Assets::GetSheet(SmallBakeOf(full.skin->name));
      if (full.sprite && full.sprite->sheet)
        worn.renderer->material.mainTexture =
            Assets::GetSprite(SmallBakeOf(full.sprite->sheet->name) + '/' + full.sprite->name);
    }
  }

  std::vector<Worn> _worn;
};

}  // namespace

Animator& AddShowGunner(Node& parent, std::string name, Vec2 at, float scale) {
  Node& node = parent.AddChild(std::move(name), at);
  node.scale = Vec2(scale);
  Animator& animator = AddFigure(node, "gunner_show");

  const PassiveManager& gear = *PassiveManager::Instance();
  Figure& figure = *node.Get<Figure>();
  figure.Wear({gear._characterMaterialFront, gear._characterMaterialBack, gear._gunMaterial});
  if (scale < kSmallestFullBake) node.Add<WearsSmallBakes>().Take(figure);
  return animator;
}

}  // namespace vorne
