/*
 * Writes the balances when the component is shown and again whenever the coin-change event fires.
 */
#include "progression/shop/Purse.h"

#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"

namespace vorne {

void Purse::OnShow() {
  Data().eventOnCoinChangeValue.Subscribe(this, &Purse::Refresh);
  Refresh();
}

void Purse::Refresh() {
  gold->text(std::to_string(Data()._coin()));
  if (gems) gems->text(std::to_string(Data()._aCoin()));
}

}  // namespace vorne
