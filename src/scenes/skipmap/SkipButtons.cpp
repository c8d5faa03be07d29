/*
 * Builds the price, gold and buttons that the older prompt and the skip map share, and stores them
 * in the offer that either passes in.
 */
#include "scenes/skipmap/SkipButtons.h"

#include "interface/skipmap/SkipOffer.h"
#include "scenes/Widgets.h"

namespace vorne {

SkipButtons AddSkipButtons(Node& parent, SkipOffer& offer, Vec2 rowAt, Vec2 goldAt) {
  offer._readyMoney = &AddCurrencyPill(parent, "Gold", "icons/gold", goldAt);

  Node& row = parent.AddChild("Buttons", rowAt);
  Label& price = AddCurrencyPill(row, "Price", "icons/gold", {-330, 0}, 170);
  // Both fields point to one label, so a change through either shows in the other. The same holds
  // for _ok and _dimdBurstText below.
  offer._needsCoin = offer._dimdBurstCoinText = &price;
  offer._dimdBurstCoin = price.node().parent()->Require("Icon").Get<Image>();
  offer._needsCoinAlarmText =
      &AddLabel(row, "TooDear", "", {-350, -42}, {230, 28}, {.size = 20, .color = Palette::kBad});

  const TextButton skip = AddTextButton(row, "Skip", "", {-60, 0}, {340, 84}, ButtonLook::Primary);
  offer._ok = offer._dimdBurstText = &skip.label;
  offer._dimdBurstBtn = skip.button.node().Get<Image>();

  const TextButton start = AddTextButton(row, "Start", "", {285, 0}, {260, 84});
  offer._cancel = &start.label;
  return {skip.button, start.button};
}

}  // namespace vorne
