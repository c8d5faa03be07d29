/*
 * Fills one achievement row from its table entry and pays out its reward when the player collects
 * it. SetAchieve must come first, since it stores the entry and the slot that OnGetReward checks
 * with the manager before it hands the entry to the controller.
 */
#include "progression/achievement/AchivemantItemInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {

void AchivemantItemInfo::SetAchieve(const AchievemantData& data, int current, int index) {
  if (_rewardObject) _rewardObject->SetActive(true);
  _index = index;
  // Keeps the address and not a copy, so the entry must stay alive while this row shows it.
  _data = &data;
  _name = LocalText(data._name);
  _desc = LocalText(data._desc);
  _currentIndex = current;
  _nameText->text(_name);
  _descText->text(_desc);
  if (const Sprite* icon = Achievements().IconOf(data._achievetype)) _iconSprite->sprite = icon;
  _rewardText->text(std::to_string(data._reward));
  _currentProgress->text(FormatText("{0} / {1}", _currentIndex, data._succesCount));
  // A target of 0 counts as 1, which avoids dividing by zero; 3 of 12 fills 0.25.
  if (_progressBar) _progressBar->fillAmount(static_cast<float>(current) / std::max(data._succesCount, 1));
  if (_achieveRewardLocal)
    _achieveRewardLocal->sprite = Achievements()._getSprite[Data()._languageKey() == "ko_KR" ? 1 : 0];
}

void AchivemantItemInfo::OnGetReward() {
  if (!_data || !Achievements().IsRewardWaiting(*_data, _index)) return;
  // Paying refills the list, which may hand this item another row.
  const AchievemantData& row = *_data;
  PlaySFX("SFX_quest_paper");
  // Marked before the payment, so the mark is already there when the list refills.
  if (row._achievetype == E::ACHIEVEMANT::KILLCOUNTE) AchievemantManager::MarkLastBossCollected();
  _controller->SetUserGetReward(row);
  if (row._rewardType != E::REWARDTYPE::COIN) return;

  node().SetActive(false);
  AchievemantManager::SetState(_index, AchievemantManager::SlotState::Collected);
  _controller->CheckAchievement();
  _controller->SetDailyArchievemant();
}

}  // namespace vorne
