#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/services/CallbackDelegate.h"

namespace vorne {

class Label;

class IPopup {
 public:
  virtual ~IPopup() = default;

  virtual void InitPopup(int titleNum, int descNum, CallbackDelegate cancel, CallbackDelegate callback,
                         CallbackDelegate callback2) = 0;
  /// `strTitle` and `strDesc` are text keys. `cancel` closes the form.
  virtual void InitPopup(const std::string& strTitle, const std::string& strDesc, CallbackDelegate cancel,
                         CallbackDelegate callback, CallbackDelegate callback2) = 0;
  virtual void OnConfirm() = 0;
  virtual void OnCancel() = 0;
  virtual void OnConfirm1() = 0;
};

/// A message with buttons. Unless a form says otherwise, a confirm button clicks, runs its callback and
/// closes.
class PopupForm : public Component, public IPopup {
 public:
  void InitPopup(int, int, CallbackDelegate, CallbackDelegate, CallbackDelegate) override {}
  void InitPopup(const std::string& strTitle, const std::string& strDesc, CallbackDelegate cancel,
                 CallbackDelegate callback, CallbackDelegate callback2) override;
  void OnConfirm() override { Confirm(_callback, Then::Close); }
  void OnCancel() override { Answer({}, Then::Close); }
  void OnConfirm1() override { Confirm(_callback2, Then::Close); }

  void DropCallbacks() { _callback = _callback2 = _cancel = nullptr; }
  /// Counts the times that it has been opened.
  int Opening() const { return _opening; }

  Label* _title = nullptr;
  Label* _desc = nullptr;
  // Null for a button that the form does not have.
  Label* _confirmBtnText = nullptr;
  Label* _confirm1BtnText = nullptr;
  Label* _cancelBtnText = nullptr;

 protected:
  enum class Then { Close, StayOpen };

  /// Fills in the description and the buttons.
  virtual void ShowTexts(const std::string& descKey) = 0;
  static void Caption(Label* button, const char* key);
  void Answer(CallbackDelegate callback, Then then);
  void Confirm(const CallbackDelegate& callback, Then then);

  CallbackDelegate _callback;
  CallbackDelegate _callback2;
  CallbackDelegate _cancel;

 private:
  int _opening = 0;
};

/// Asks for a review. Its buttons are silent.
class PopupReview : public PopupForm {
 public:
  void OnConfirm() override { Answer(_callback, Then::Close); }
  void OnConfirm1() override { Answer(_callback2, Then::Close); }

 private:
  void ShowTexts(const std::string& descKey) override;
};

/// Announces a new point to start from.
class PopupCanSkip : public PopupForm {
  void ShowTexts(const std::string& descKey) override;
};

/// Asks whether to go ahead. On a confirm it is the opener who closes it.
class PopUpExit : public PopupForm {
 public:
  void OnConfirm() override { Confirm(_callback, Then::StayOpen); }
  void OnConfirm1() override { Confirm(_callback2, Then::StayOpen); }
  void OnCancel() override;

 private:
  void ShowTexts(const std::string& descKey) override;
};

/// Offers something for an advert. On the first confirm it is the opener who closes it.
class PopupOffer : public PopupForm {
 public:
  void OnConfirm() override { Confirm(_callback, Then::StayOpen); }
  void OnCancel() override;

 protected:
  void CaptionButtons();
};

class PopupBuff : public PopupOffer {
  void ShowTexts(const std::string& descKey) override;
};

class PopupGold : public PopupOffer {
 public:
  Label* _descCoin = nullptr;

 private:
  void ShowTexts(const std::string& descKey) override;
};

/// A notice with one button, for good news as well as bad.
class PopupError : public PopupForm {
  void ShowTexts(const std::string& descKey) override;
};

}  // namespace vorne
