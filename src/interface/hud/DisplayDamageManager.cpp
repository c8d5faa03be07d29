#include "interface/hud/DisplayDamageManager.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"

namespace vorne {
namespace {

constexpr float kLabelHeight = 0.5f;

/// Clips cannot change a colour, so it comes with the trigger.
struct NumberLook {
  const char* trigger;
  Color color;
};
constexpr NumberLook kDealt{"Damage", Color::Hex(0xfff2d0)};
constexpr NumberLook kCritical{"Critical", Color::Hex(0xffd23c)};
constexpr NumberLook kTaken{"Damaged", Color::Hex(0xff5a4c)};

}  // namespace

void DisplayDamageManager::DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical) {
  const NumberLook& look = playerDamage ? kTaken : isCritical ? kCritical : kDealt;
  Label& text = *Launch(_displayDmg, _order, pos, look.trigger).GetBelow<Label>();
  text.text(std::to_string(damage));
  text.color = look.color;
}

Node& DisplayDamageManager::Launch(const std::vector<Node*>& ring, std::size_t& order, Vec2 pos,
                                   std::string_view trigger) {
  order = (order + 1) % ring.size();
  Node& label = *ring[order];
  Animator& animator = *label.GetBelow<Animator>();
  animator.Rebind();
  label.SetWorldPosition({pos.x, kLabelHeight});
  animator.SetTrigger(trigger);
  return label;
}

}  // namespace vorne
