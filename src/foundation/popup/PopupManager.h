#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/services/CallbackDelegate.h"
#include "foundation/services/Singleton.h"

namespace vorne {

class Animator;
class Image;
class Label;
class PopupForm;
struct Sprite;

/// The text keys of a message.
struct PopupText {
  std::string _title;
  std::string _desc;
};

/// Opens the message forms, keeps the stack of everything modal, shows toasts and routes the back key.
/// A change of scene closes whatever is open, and none of its callbacks runs.
class PopupManager : public Singleton<PopupManager> {
 public:
  using CreditBackKey = Signal<>;
  using DefaultBackKey = Signal<bool>;
  using ExistBackKey = Signal<>;

  /// `callback` and `callback2` belong to the confirm buttons. `cancel` runs whenever the form closes itself,
  /// also after a confirm; the back key runs none of them. An unknown key does nothing.
  void ActivePopup(const std::string& popupKey, CallbackDelegate callback = {},
                   CallbackDelegate callback2 = {}, CallbackDelegate cancel = {});
  /// Hides the top entry and takes it off the stack.
  void SetActiveFalse(bool isBackKey);
  /// Closes the form of that key, wherever it is on the stack.
  void ClosePopup(const std::string& popupKey);
  bool IsOpen(const std::string& popupKey);

  /// For a panel that has just been shown: puts it on top, for the back key to hide. It is never on the stack
  /// twice, and it drops off by itself once hidden.
  void Push(Node& panel);
  void Remove(const Node& panel);
  /// Hides the forms, drops their callbacks and empties the stack.
  void Clear();
  /// What is open, the top last.
  const std::vector<Handle<Node>>& Stack();

  /// A null sprite is the default icon.
  void ActiveTostPopUp(std::string text, const Sprite* sprite = nullptr);
  void ActiveTostPopUp(std::string text, Color color, const Sprite* sprite = nullptr);

  void GetOfferwallReward(int rewardAmount);
  void GetCurrencyFail();

  /// While it has a handler, that takes every press.
  CreditBackKey CreditBackKeyDelegate;
  /// A press with nothing open. It is given `_backKeyDefaultState`.
  DefaultBackKey DefaultBackKeyDelegate;
  /// After a press has closed the top entry.
  ExistBackKey ExistBackKeyDelegate;
  bool _backKeyDefaultState = false;

  // Set by the launch scene.
  Image* _bg = nullptr;
  PopupForm* _reviewPopup = nullptr;
  PopupForm* _canSkipPopup = nullptr;
  PopupForm* _exitPopup = nullptr;
  PopupForm* _buffPopup = nullptr;
  PopupForm* _goldPopup = nullptr;
  PopupForm* _errorPopup = nullptr;
  PopupForm* _confirmPopup = nullptr;
  Animator* _toastAnimator = nullptr;
  Image* _toastImage = nullptr;
  Label* _toastText = nullptr;
  const Sprite* _toastDefault = nullptr;
  const Sprite* _toastaCoin = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  PopupForm* FormOf(const std::string& popupKey) const;
  void Close(Node& entry);
  void SettleDefaultState();
  void PressBackKey();

  std::map<std::string, PopupText> _key;
  /// Read it through Stack(), which drops what has been hidden.
  std::vector<Handle<Node>> _currentActivePopUp;
  /// A default handler has run, and its effect still counts.
  bool _isDefaultActive = false;
  Color _plainToastColor;
};

/// The popup service. It exists from the launch scene on.
inline PopupManager& Popups() { return *PopupManager::Instance(); }

}  // namespace vorne
