// The player's progress: which cell of which save sheet holds what.
#include <algorithm>

#include "foundation/data/DataManager.h"
#include "foundation/save/SaveSheet.h"
#include "foundation/services/TrackingManager.h"

namespace vorne {
namespace {

using namespace SaveRows;

// An empty table gives -1, so the id loops below do not run and no id passes the range test in
// IsOwnedFromTheStart.
int LastId(const auto& table) { return static_cast<int>(table.size()) - 1; }

/// An id beyond the table goes by its cell alone.
template <class Ware>
bool IsOwnedFromTheStart(const std::vector<Ware>& table, int id) {
  using Kind = decltype(Ware::_type);
  // The range test stands before the two lookups, so a negative id or one past the end is never
  // used as an index and simply counts as not owned from the start.
  return id >= 0 && id <= LastId(table) &&
         (table[id]._type == Kind::STARTER || table[id]._type == Kind::GIFT);
}

}  // namespace

// The copy takes everything from this record except the three levels, which are then replaced by
// those that Data() gives. The record itself is not changed.
PlayerData PlayerData::Clone() const {
  PlayerData copy = *this;
  copy._testatklv = Data().PlayerAtkLv();
  copy._testspdlv = Data().PlayerSpeedLv();
  copy._testdeflv = Data().PlayerDefLv();
  return copy;
}

int DataManager::GetCoin() const { return kPlayerSheet.Count(kGold); }
void DataManager::SetCoin(std::int64_t value) { kPlayerSheet.SetCount(kGold, value); }

// The gold is stored first, because the badge checks read it back through the getter. When no
// badges are due, eventOnCoinChangeValue stays silent too, since it is CheckCoinUseable that fires
// it.
void DataManager::_coin(std::int64_t value) {
  SetCoin(value);
  // In play the gold is saved coin by coin, and the badges wait for the result screen. Before start-up has
  // read the prices there are no badges to work out.
  const bool badgesDue = _run.owner ? !_run.isInPlay() : !_upgradePrice.empty();
  if (badgesDue) Log::Guarded("shop badges", [this] { CheckCoinUseable(); });
}

int DataManager::GetACoin() const { return kCostumeSheet.Count(kSecondCurrency); }
void DataManager::SetACoin(std::int64_t value) { kCostumeSheet.SetCount(kSecondCurrency, value); }

// Unlike the gold setter this one fires the event every time. It has no badge to refresh, because
// CostumeNotiState works its answer out anew on each call.
void DataManager::_aCoin(std::int64_t value) {
  SetACoin(value);
  eventOnCoinChangeValue.Fire();
}

int DataManager::GetBestScore() const { return kPlayerSheet.Count(kBestScore); }
void DataManager::SetBestScore(int value) { kPlayerSheet.SetCount(kBestScore, value); }

// The tracker is given what the getter returns after the save, not the argument, so the two calls
// must stay in this order.
void DataManager::_highScore(int value) {
  SetBestScore(value);
  TrackingManager::SetUserLevel(_highScore());
}

// The stat's index is added to the first level's cell, so the order of STATSTYPE decides which
// cell holds which level. Reordering that enum would hand saved levels to other stats.
int DataManager::GetUpgrade(E::STATSTYPE stat) const {
  return kPlayerSheet.Count(kFirstLevel + E::Index(stat), kMaxStatLevel);
}

// A level above the top one is cut before it is stored: 17 is saved as 15.
void DataManager::SetUpgrade(E::STATSTYPE stat, int level) {
  kPlayerSheet.SetCount(kFirstLevel + E::Index(stat), std::min(level, kMaxStatLevel));
}

int DataManager::GetUserItemID() const { return kPlayerSheet.Count(kEquippedGun, LastId(_weaponData)); }
void DataManager::SetUserItemID(int id) { kPlayerSheet.SetCount(kEquippedGun, id); }

int DataManager::GetUserCostumeID() const {
  return kCostumeSheet.Count(kEquippedCostume, LastId(_costumeData));
}
void DataManager::SetUserCostumeID(int id) { kCostumeSheet.SetCount(kEquippedCostume, id); }

// True means that the gun is still locked: it is neither a starter nor a gift, and its cell is
// off. For those two kinds the cell is not even read.
bool DataManager::GetItemData(int id) const {
  return !IsOwnedFromTheStart(_weaponData, id) && kGunSheet.IsOff(id);
}
// The cell records ownership, the opposite of the flag passed in: locking a gun switches its cell
// off.
void DataManager::SetItemData(int id, bool locked) { kGunSheet.Switch(id, !locked); }

// Costumes share their sheet with the second currency and the equipped costume, so their cells are
// shifted by kFirstCostume. Guns have a sheet of their own and use the bare id.
bool DataManager::GetCostumeData(int id) const {
  return !IsOwnedFromTheStart(_costumeData, id) && kCostumeSheet.IsOff(kFirstCostume + id);
}
void DataManager::SetCostumeData(int id, bool locked) { kCostumeSheet.Switch(kFirstCostume + id, !locked); }

float DataManager::GetBGMVolume() const { return kPlayerSheet.Volume(kMusicVolume); }
void DataManager::SetBGMVolume(float volume) { kPlayerSheet.SetVolume(kMusicVolume, volume); }

float DataManager::GetSFXVolume() const { return kPlayerSheet.Volume(kEffectsVolume); }
void DataManager::SetSFXVolume(float volume) { kPlayerSheet.SetVolume(kEffectsVolume, volume); }

// The counters use the bare index in the achievement sheet, while the flags of single achievements
// start at kFirstAchievement.
int DataManager::GetUserAchieveProgress(int index) const { return kAchievementSheet.Count(index); }
void DataManager::SetUserAchieveProgress(int index, std::int64_t value) {
  kAchievementSheet.SetCount(index, value);
}

bool DataManager::GetAchieveSuccess(int id) const { return kAchievementSheet.IsOn(kFirstAchievement + id); }
void DataManager::SetAchieveSuccess(int id, bool reached) {
  kAchievementSheet.Switch(kFirstAchievement + id, reached);
}

// The collected flag lies at the same row as the reached flag of that achievement and differs from
// it only by the column.
bool DataManager::GetRewardState(int id) const {
  return kAchievementSheet.IsOn(kFirstAchievement + id, TKManager::kStateColumn);
}
void DataManager::SetRewardState(int id, bool collected) {
  kAchievementSheet.Switch(kFirstAchievement + id, collected, TKManager::kStateColumn);
}

void DataManager::SetDoubleState(bool value) {
  kAchievementSheet.Switch(kDoubleState, value, TKManager::kStateColumn);
}

// Gun 0 is left out. A price equal to the gold is enough, so 500 gold affords a locked gun at 500.
bool DataManager::CanAffordGun() const {
  for (int id = 1; id <= LastId(_weaponData); ++id)
    if (GetItemData(id) && _weaponData[id]._unlockGoldPrice <= _coin()) return true;
  return false;
}

bool DataManager::CanAffordStatLevel() const {
  for (const E::STATSTYPE stat : {E::STATSTYPE::ATK, E::STATSTYPE::DEF, E::STATSTYPE::SPD}) {
    const int level = GetUpgrade(stat);
    // The present level is the index of the next level's price: at level 3 the price is entry 3,
    // the fourth. The level test must come first, because a stat at level 15 has no next price to
    // look up and at() throws past the end of the list.
    if (level < kMaxStatLevel && _upgradePrice.at(E::Index(stat))._data.at(level) <= _coin()) return true;
  }
  return false;
}

// Both badges are set before the event fires, so a listener that reads them finds the new values.
void DataManager::CheckCoinUseable() {
  _GunNotiState = CanAffordGun();
  _StatsNotiState = CanAffordStatLevel();
  eventOnCoinChangeValue.Fire();
}

bool DataManager::CostumeNotiState() const {
  for (int id = 1; id < LastId(_costumeData); ++id) {
    if (GetCostumeData(id) && _costumeData[id]._unlockPrice <= _aCoin()) return true;
  }
  return false;
}

}  // namespace vorne
