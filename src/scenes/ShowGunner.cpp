#include "scenes/ShowGunner.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "foundation/data/PassiveManager.h"

namespace vorne {

Animator& AddShowGunner(Node& parent, std::string name, Vec2 at, float scale) {
  Node& node = parent.AddChild(std::move(name), at);
  node.scale = Vec2(scale);
  Animator& animator = AddFigure(node, "gunner_show");

  const PassiveManager& gear = *PassiveManager::Instance();
  for (Renderer& renderer : node.Get<Figure>()->renderers()) {
    for (const auto& worn : {gear._characterMaterialFront, gear._characterMaterialBack, gear._gunMaterial}) {
      if (renderer.material.name == worn->name) renderer.sharedMaterial = worn;
    }
  }
  return animator;
}

}  // namespace vorne
