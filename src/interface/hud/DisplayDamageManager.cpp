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

template <class Part>
std::vector<Part*> PartsOf(const std::vector<Node*>& ring) {
  std::vector<Part*> parts;
  for (Node* label : ring) parts.push_back(label->GetBelow<Part>());
  return parts;
}

}  // namespace

void DisplayDamageManager::OnCreate() {
  _displayDmgText = PartsOf<Label>(_displayDmg);
  _animator = PartsOf<Animator>(_displayDmg);
  _missAnimator = PartsOf<Animator>(_displayMiss);
  _blockAnimator = PartsOf<Animator>(_displayBlock);
}

void DisplayDamageManager::DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical) {
  const NumberLook& look = playerDamage ? kTaken : isCritical ? kCritical : kDealt;
  Launch(_displayDmg, _animator, _order, pos, look.trigger);
  Label& text = *_displayDmgText.at(_order);
  text.text(std::to_string(damage));
  text.color = look.color;
}

void DisplayDamageManager::Launch(const std::vector<Node*>& ring, const std::vector<Animator*>& animators,
                                  std::size_t& order, Vec2 pos, std::string_view trigger) {
  order = (order + 1) % ring.size();
  Animator& animator = *animators.at(order);
  animator.Rebind();
  ring[order]->SetWorldPosition({pos.x, kLabelHeight});
  animator.SetTrigger(trigger);
}

}  // namespace vorne
