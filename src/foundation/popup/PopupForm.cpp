/*
 * Fills the popup forms with localized text and runs what their buttons do. PopupManager calls
 * InitPopup, which stores the callbacks and has the form's own ShowTexts write the description and
 * captions. A button then goes through Answer, which runs its callback first and after it, for
 * Then::Close, the cancel callback that hides the form.
 */
#include "foundation/popup/PopupForm.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {

void PopupForm::InitPopup(const std::string& strTitle, const std::string& strDesc, CallbackDelegate cancel,
                          CallbackDelegate callback, CallbackDelegate callback2) {
  // The close callback that PopupManager passes in was made for this new count. If the form is
  // opened once more the count moves on, and the older close leaves it open.
  ++_opening;
  _cancel = std::move(cancel);
  _callback = std::move(callback);
  _callback2 = std::move(callback2);
  _title->text(LocalText(strTitle));
  ShowTexts(strDesc);
}

void PopupForm::Caption(Label* button, const char* key) {
  if (button) button->text(LocalText(key));
}

void PopupForm::Answer(CallbackDelegate callback, Then then) {
  // Both are copies, because the callback may open this very form again.
  const CallbackDelegate close = then == Then::Close ? _cancel : nullptr;
  if (callback) Log::Guarded("popup callback", callback);
  if (close) close();
}

void PopupForm::Confirm(const CallbackDelegate& callback, Then then) {
  PlaySFX("SFX_bt_ok");
  Answer(callback, then);
}

void PopupReview::ShowTexts(const std::string& descKey) {
  _desc->text(LocalText(descKey));
  Caption(_confirmBtnText, "TEXT_RATE_LIKEIT");
  Caption(_confirm1BtnText, "TEXT_RATE_LATER");
}

void PopupCanSkip::ShowTexts(const std::string& descKey) {
  const int point = Platform::Get().Prefs().GetInt("CanSkipOrder");
  _desc->text(LocalText(descKey, SaturatingMultiply(point, kKillsPerWave)));
  Caption(_cancelBtnText, "TEXT_CONFIRM_CAPS");
}

void PopUpExit::ShowTexts(const std::string& descKey) {
  _desc->text(LocalText(descKey));
  Caption(_cancelBtnText, "TEXT_CANCEL_CAPS");
  Caption(_confirmBtnText, "TEXT_CONFIRM_CAPS");
}

void PopUpExit::OnCancel() {
  PopupForm::OnCancel();
  // Comes after the base call, because closing the form may flip this flag when the back key's
  // default handler had opened it.
  Popups()._backKeyDefaultState = false;
}

void PopupOffer::OnCancel() {
  PlaySFX("SFX_bt_cancel");
  PopupForm::OnCancel();
}

void PopupOffer::CaptionButtons() {
  Caption(_confirmBtnText, "TEXT_ENCOUNTER_OK_BT");
  Caption(_confirm1BtnText, "TEXT_ENCOUNTER_OK_BT");
  Caption(_cancelBtnText, "TEXT_ENCOUNTER_CANCEL_BT");
}

void PopupBuff::ShowTexts(const std::string& descKey) {
  _desc->text(LocalText(descKey) + "\n" + LocalText("TEXT_BLESSING_STAT_UP"));
  CaptionButtons();
}

void PopupGold::ShowTexts(const std::string&) {
  // gold() is read only while the run has an owner; without one the form shows 0.
  const CurrentRun& run = Data()._run;
  _desc->text(LocalText("TEXT_COINDOUBLE_DESC"));
  _descCoin->text(FormatText("{0} X2)", run.owner ? run.gold() : 0));
  CaptionButtons();
}

void PopupError::ShowTexts(const std::string& descKey) {
  _desc->text(LocalText(descKey));
  Caption(_confirmBtnText, "TEXT_CONFIRM_CAPS");
}

}  // namespace vorne
