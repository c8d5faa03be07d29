#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Animator;
class Label;

/// The numbers and words that fly up from a hit. Each kind has a ring of labels, and the oldest is taken
/// over. Only the x of `pos` counts: they all start at one height.
class DisplayDamageManager : public Component {
 public:
  void DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical);
  void DisplayMiss(Vec2 pos) { Launch(_displayMiss, _missAnimator, _missOrder, pos, "Miss"); }
  void DisplayBlock(Vec2 pos) { Launch(_displayBlock, _blockAnimator, _blockOrder, pos, "Block"); }

  /// Each has a label and an animator on or below it.
  std::vector<Node*> _displayDmg, _displayMiss, _displayBlock;

 private:
  void OnCreate() override;
  /// Moves `order` on to the ring's next label, and sends that up.
  static void Launch(const std::vector<Node*>& ring, const std::vector<Animator*>& animators,
                     std::size_t& order, Vec2 pos, std::string_view trigger);

  std::vector<Label*> _displayDmgText;
  std::vector<Animator*> _animator, _missAnimator, _blockAnimator;

  // The label that each ring used last.
  std::size_t _order = 0;
  std::size_t _missOrder = 0;
  std::size_t _blockOrder = 0;
};

}  // namespace vorne
