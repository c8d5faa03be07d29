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
  node.Get<Figure>()->Wear({gear._characterMaterialFront, gear._characterMaterialBack, gear._gunMaterial});
  return animator;
}

}  // namespace vorne
