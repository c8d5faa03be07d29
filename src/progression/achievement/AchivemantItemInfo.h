#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/text/KeyedText.h"

namespace vorne {

class AchievemantController;
class Image;
class Label;
struct AchievemantData;

/// A row of the achievements popup.
class AchivemantItemInfo : public Component {
 public:
  /// `index` is the slot of a daily goal, and 0 for any other.
  void SetAchieve(const AchievemantData& data, int current, int index);
  /// The collect button. It does nothing unless the row's reward is waiting.
  void OnGetReward();

  void SetController(AchievemantController* controller) { _controller = controller; }
  /// Only a note on the row: what it shows and pays is the manager's to say.
  void SetSuccess(bool success) { _isSuccess(success); }
  bool _isSuccess() const { return isSuccess; }
  void _isSuccess(bool success) { isSuccess = success; }

  // Set by the scene.
  Label* _nameText = nullptr;
  Label* _descText = nullptr;
  Label* _currentProgress = nullptr;
  Label* _rewardText = nullptr;
  Image* _iconSprite = nullptr;
  // These may be null.
  Image* _progressBar = nullptr;
  Image* _achieveRewardLocal = nullptr;
  Node* _rewardObject = nullptr;

 private:
  AchievemantController* _controller = nullptr;
  // What it shows: the texts in the player's language, and the progress.
  KeyedText _name, _desc;
  int _currentIndex = 0;
  bool isSuccess = false;
  int _index = 0;
  const AchievemantData* _data = nullptr;
};

}  // namespace vorne
