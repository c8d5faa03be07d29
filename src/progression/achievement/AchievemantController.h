#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "foundation/Enums.h"

namespace vorne {

class AchivemantItemInfo;
class Animator;
class Image;
class Label;
struct AchievemantData;

/// The achievements popup, with a tab for the lasting goals and one for the daily ones. Show its node to open
/// it. It also works out the two badges, hidden or not.
class AchievemantController : public Component {
 public:
  using Items = std::vector<AchivemantItemInfo*>;
  using OnAchieveShowNoti = Signal<bool>;
  using OnCheckDailyAchieve = Signal<bool>;

  /// Works out both badges and fires their events, changed or not.
  void CheckAchievement();
  /// A completed achievement waits to be collected.
  OnAchieveShowNoti OnAchieveShowNotiDelegate;
  /// A daily reward does.
  OnCheckDailyAchieve OnCheckDailyAchieveDelegate;
  bool _showNotiState() const { return showNotiState; }
  void _showNotiState(bool state);
  bool _showNotiAState() const { return showNotiAState; }
  void _showNotiAState(bool state);

  /// Pays a row's reward. The caller has made sure that it is due.
  void SetUserGetReward(const AchievemantData& data);

  /// Fills the lasting goals' lists over the next frames.
  Routine SetArchievemant();
  void SetAchievemantReward();
  void SetAchievemantNormal();
  void SetArchievemantSuccess();
  void SetDailyArchievemant();
  void OnTimeDelegate(int hour, int min);

  E::ACHIEVETYPE _type() const { return type; }
  void _type(E::ACHIEVETYPE value);
  void OnTypeChanged(E::ACHIEVETYPE value);

  // Buttons.
  void OnAchieveClose();
  void OnDailyOpen();
  void OnNormalOpen();

  // Set by the scene.
  Label* _titleText = nullptr;
  Image* _dailySprite = nullptr;
  Image* _normalSprite = nullptr;
  Label* _dailyText = nullptr;
  Label* _normalText = nullptr;
  /// Says that all of the day's rewards are collected.
  Node* _clearAchieve = nullptr;
  Label* _clearText = nullptr;
  Label* _timeleftText = nullptr;
  /// One for each kind with a counter, and then the last boss's.
  Items _achieveList;
  Items _achieveRewardList;
  Items _achieveSuccessList;
  // By slot.
  Items _achieveDailyList;
  Items _achieveDailyRewardList;
  Handle<Animator> _tostPopUp;
  // The tabs' pages.
  Node* _normalAchieve = nullptr;
  Node* _dailyAchieve = nullptr;
  Node* _dailyAchieveCoolTimeText = nullptr;

 private:
  void OnShow() override;
  void OnHide() override;

  E::ACHIEVETYPE type = E::ACHIEVETYPE::NORMAL;
  bool showNotiState = false;
  bool showNotiAState = false;
};

}  // namespace vorne
