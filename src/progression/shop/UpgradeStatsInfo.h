#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "foundation/Enums.h"

namespace vorne {

class Button;
class CanvasGroup;
class Label;
class ShopController;
class UpgradeStatsItem;
struct Passive;

/// A stat's row in the shop: its track of levels and the button that buys the next.
class UpgradeStatsInfo : public Component {
 public:
  /// The stat's saved level. Setting it raises it by one, whatever the value.
  int index() const;
  void index(int);
  /// Of the next level. There is none at the top.
  int price() const;
  /// The size of the bar.
  Vec2 progress() const { return _progres->size; }

  void OnBuy();
  /// Shows the next price, dimmed if it is too dear, or the top mark.
  void SetPrice();

  /// The room that a plain pip takes, and half of a skill pip's.
  static constexpr float space = 25;
  static constexpr float space2 = 32.5f;

  // Set by the scene.
  ShopController* _controller = nullptr;
  E::STATSTYPE _type = E::STATSTYPE::ATK;
  /// Pip i is the step from level i to i + 1.
  std::vector<UpgradeStatsItem*> _stats;
  /// The bar that joins the lit pips. It begins under the first.
  Node* _progres = nullptr;
  Label* _showIncText = nullptr;
  Label* _showPriceText = nullptr;
  Button* _buyButton = nullptr;
  CanvasGroup* _buyButtonDeemd = nullptr;
  Node* _upgradeMax = nullptr;

  /// Where the next pip goes while they are laid out; afterwards, the length of the track.
  float _xSpace = 0;

 private:
  void OnShow() override;
  /// The stat's code, which also names the preview's pose.
  const char* GetString() const;
  void SetStats();
  Routine SetCurrent(bool onShow);
  Routine SetProgress();
  const std::vector<Passive>& Skills() const;
  /// The skill that a pip unlocks, or null.
  const Passive* SkillAt(int pip) const;
  /// The bar's width at this level. It takes `pastSkill` more to get out from under a skill's pip; the bar
  /// that a showing draws gets that for the first two skills only, and one that grows after a purchase for
  /// all three.
  float BarWidth(float pastSkill, bool pastThird) const;

  /// The pips that unlock the three skills.
  int first = 0, second = 0, third = 0;
  Routine _rutine;
  /// Once it has been shown, pips that light up are celebrated.
  bool isUpgrade = false;
};

}  // namespace vorne
