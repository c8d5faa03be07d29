/*
 * Holds the display and payment steps shared by the panels that sell a skip. ShowPurse and
 * ShowPrice fill in the labels, and Buy or Close ends the offer. Both endings hide the panel and
 * run the same callback, so the caller continues with or without a skip.
 */
#include "interface/skipmap/SkipOffer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {
namespace {

constexpr Color kPriceColor = Color::Bytes(254, 247, 211);
constexpr float kDimButton = 0.5f;
constexpr float kDimPrice = 0.3f;

}  // namespace

void SkipOffer::ShowPurse() {
  _readyMoney->text(std::to_string(Data()._coin()));
  _cancel->text(LocalText("TEXT_START"));
  _needsCoinAlarmText->text(LocalText("TEXT_NOT_ENOUGH_GOLD"));
}

void SkipOffer::ShowPrice(int price) {
  // Gold equal to the price is enough, by the same test as in Buy.
  const bool tooDear = Data()._coin() < price;
  const float buttonAlpha = tooDear ? kDimButton : 1;
  const float priceAlpha = tooDear ? kDimPrice : 1;
  // Only the look changes here; the button can still be pressed, and Buy turns the purchase down.
  _dimdBurstBtn->color = kWhite.WithAlpha(buttonAlpha);
  _dimdBurstText->color = kBlack.WithAlpha(buttonAlpha);
  _dimdBurstCoin->color = kWhite.WithAlpha(priceAlpha);
  _dimdBurstCoinText->color = kPriceColor.WithAlpha(priceAlpha);
  _needsCoinAlarmText->node().SetActive(tooDear);
  _needsCoin->text(std::to_string(price));
}

void SkipOffer::Buy(int kills, int price) {
  if (Data()._coin() < price) {
    PlaySFX("SFX_bt_unable");
    Popups().ActiveTostPopUp(LocalText("TEXT_NOT_ENOUGH_GOLD"));
    // The panel stays open and the callback does not run, so the player can still choose
    // otherwise.
    return;
  }
  Data().AddCoin(-price);
  Data().SkipCount(kills);
  TrackingManager::TrackSkipTrue(kills, price);
  TrackingManager::TrackGoldUse(price, TrackingManager::GoldUseType::Skip);
  // Hidden before the callback runs, so a callback that shows the panel again is not undone.
  node().SetActive(false);
  if (_callback) _callback();
}

void SkipOffer::Close() {
  node().SetActive(false);
  PlaySFX("SFX_bt_cancel");
  if (_callback) _callback();
}

}  // namespace vorne
