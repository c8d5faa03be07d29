/*
 * Opens, stacks and closes the popup forms, gives the back key to the topmost panel, and shows
 * toasts. A key such as "Error_3" leads through _key to its texts and through FormOf to a form,
 * which ActivePopup fills and pushes. Buttons, code and the back key all close a panel through
 * Close, but the back key skips the form's callbacks and fires ExistBackKeyDelegate instead. Reads
 * of the stack go through Stack(), which first discards panels that are gone or hidden.
 */
#include "foundation/popup/PopupManager.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/popup/PopupForm.h"
#include "foundation/services/AdvertMgr.h"
#include "foundation/text/LocalText.h"

namespace vorne {

void PopupManager::OnCreate() {
  if (!ClaimInstance()) return;
  // Kept because a coloured toast overwrites the colour of the text.
  _plainToastColor = _toastText->color;
  World::Get().sceneEnding.Subscribe(this, &PopupManager::Clear);
}

void PopupManager::OnStart() {
  // A key missing here opens nothing. A new key must also contain a word that FormOf knows; its
  // number only picks the texts.
  _key = {
      {"Review_0", {"TEXT_RATE_TITLE", "TEXT_RATE_DESC"}},
      {"CanSkip_0", {"TEXT_BOOST_POPUP_TITLE", "TEXT_BOOST_POPUP_DESC"}},
      {"Exit_0", {"TEXT_EXIT_TITLE", "TEXT_EXIT_DESC"}},
      {"Buff_0", {"TEXT_ENCOUNTER_TITLE", "TEXT_BLESSING_DESC"}},
      {"Gold_0", {"TEXT_ENCOUNTER_TITLE", "TEXT_COINDOUBLE_DESC"}},
      {"Error_0", {"TEXT_UNEX_FAIL_TITLE", "TEXT_UNEX_FAIL_DESC"}},
      {"Error_1", {"TEXT_TAPJOY_TASK_DONE_TITLE", "TEXT_TAPJOY_TASK_DONE"}},
      {"Error_2", {"TEXT_TAPJOY_TASK_FAILED_TITLE", "TEXT_TAPJOY_TASK_FAILED"}},
      {"Error_3", {"TEXT_RATE_THANKS_TITLE", "TEXT_RATE_THANKS_DESC"}},
      {"Error_4", {"TEXT_TAPJOY_TASK_ZERO_REWARD_TITLE", "TEXT_TAPJOY_TASK_ZERO_REWARD"}},
      {"Error_5", {"TEXT_LOADDATA_DONE_TITLE", "TEXT_LOADDATA_DONE_DESC"}},
      {"Error_6", {"TEXT_SAVEDATA_DONE_TITLE", "TEXT_SAVEDATA_DONE_DESC"}},
      {"Error_7", {"TEXT_LOADDATA_NODATA_TITLE", "TEXT_LOADDATA_NODATA_DESC"}},
      {"Error_8", {"TEXT_DATA_CONNECTION_FAILED_TITLE", "TEXT_DATA_CONNECTION_FAILED_DESC"}},
      {"Exit_1", {"TEXT_LOADDATA_WARNING_TITLE", "TEXT_LOADDATA_WARNING_DESC"}},
      {"Exit_2", {"TEXT_SAVEDATA_WARNING_TITLE", "TEXT_SAVEDATA_WARNING_DESC"}},
  };
}

PopupForm* PopupManager::FormOf(const std::string& popupKey) const {
  const std::pair<const char*, PopupForm*> forms[] = {{"Review", _reviewPopup},   {"CanSkip", _canSkipPopup},
                                                      {"Confirm", _confirmPopup}, {"YesNo", nullptr},
                                                      {"Exit", _exitPopup},       {"Buff", _buffPopup},
                                                      {"Gold", _goldPopup},       {"Error", _errorPopup}};
  // The first word found anywhere in the key wins, so "Exit_1" gives the exit form.
  for (const auto& [word, form] : forms)
    if (popupKey.find(word) != std::string::npos) return form;
  return nullptr;
}

void PopupManager::ActivePopup(const std::string& popupKey, CallbackDelegate callback,
                               CallbackDelegate callback2, CallbackDelegate cancel) {
  const auto texts = _key.find(popupKey);
  if (texts == _key.end()) return;
  if (PopupForm* form = FormOf(popupKey)) {
    // It closes this opening and no other, whatever the callbacks have opened meanwhile.
    auto close = [this, form, opening = form->Opening() + 1, cancel = std::move(cancel)] {
      if (cancel) Log::Guarded("popup callback", cancel);
      // The captured number is Opening() + 1 because InitPopup had yet to count this opening.
      // After four openings it is 5, and InitPopup brings the count to 5 as well. If a callback
      // reopens the form the count is 6, and this close leaves it open.
      if (form->Opening() == opening) Close(form->node());
    };
    Node& node = form->node();
    node.SetSiblingIndex(static_cast<int>(node.parent()->children().size()) - 1);
    node.SetActive(true);
    form->InitPopup(texts->second._title, texts->second._desc, std::move(close), std::move(callback),
                    std::move(callback2));
    Push(node);
  }
  _bg->node().SetActive(true);
}

void PopupManager::SetActiveFalse(bool isBackKey) {
  SettleDefaultState();
  if (!Stack().empty()) {
    Close(*Stack().back());
    if (isBackKey) _backKeyDefaultState = !_backKeyDefaultState;
  }
  // Comes after the close, so that a subscriber can ask IsOpen whether its own popup was the one
  // to go.
  if (isBackKey) ExistBackKeyDelegate.Fire();
}

void PopupManager::ClosePopup(const std::string& popupKey) {
  if (PopupForm* form = FormOf(popupKey)) Close(form->node());
}

bool PopupManager::IsOpen(const std::string& popupKey) {
  const PopupForm* form = FormOf(popupKey);
  return form && form->node().IsShown();
}

void PopupManager::Close(Node& entry) {
  SettleDefaultState();
  // A repeated close ends here, before it could hide the background of a form opened since.
  if (!entry.IsShown()) return;
  // A form that was opened over this one still needs the background.
  const Node* top = Stack().empty() ? nullptr : Stack().back().Get();
  if (!top || top == &entry || !top->Get<PopupForm>()) _bg->node().SetActive(false);
  entry.SetActive(false);
  Remove(entry);
}

void PopupManager::SettleDefaultState() {
  // Takes back the flip that PressBackKey made after its default handler. The exchange clears the
  // mark, so the second call within one SetActiveFalse does nothing.
  if (std::exchange(_isDefaultActive, false)) _backKeyDefaultState = !_backKeyDefaultState;
}

void PopupManager::Push(Node& panel) {
  // A panel that is shown again moves to the top instead of being listed twice.
  Remove(panel);
  _currentActivePopUp.emplace_back(&panel);
}

void PopupManager::Remove(const Node& panel) {
  std::erase_if(_currentActivePopUp, [&panel](const Handle<Node>& entry) { return entry.Get() == &panel; });
}

void PopupManager::Clear() {
  for (PopupForm* form : node().GetAllBelow<PopupForm>()) {
    form->node().SetActive(false);
    // Releases whatever the callbacks had captured, without running them.
    form->DropCallbacks();
  }
  _bg->node().SetActive(false);
  _currentActivePopUp.clear();
}

const std::vector<Handle<Node>>& PopupManager::Stack() {
  std::erase_if(_currentActivePopUp, [](const Handle<Node>& entry) { return !entry || !entry->IsShown(); });
  return _currentActivePopUp;
}

void PopupManager::OnUpdate() {
  const Input& input = World::Get().input();
  const bool awaitingAdvert = AdvertMgr::Instance() && AdvertMgr::Instance()->IsWaiting();
  if ((input.WentDown(Key::Escape) || input.WentDown(Key::K)) && !awaitingAdvert) {
    // A credit handler takes the key alone, and the reset below is skipped for this frame.
    if (CreditBackKeyDelegate.HasHandlers()) return CreditBackKeyDelegate.Fire();
    PressBackKey();
  }
  if (Stack().empty()) _backKeyDefaultState = false;
}

void PopupManager::PressBackKey() {
  if (!Stack().empty()) {
    SetActiveFalse(true);
  } else if (DefaultBackKeyDelegate.HasHandlers()) {
    // The handler gets the state from before the flip. Starting at false it receives false, and
    // the state stays true afterwards only if a panel is now open.
    DefaultBackKeyDelegate.Fire(_backKeyDefaultState);
    _backKeyDefaultState = !_backKeyDefaultState;
    _isDefaultActive = !_isDefaultActive;
  }
}

void PopupManager::ActiveTostPopUp(std::string text, const Sprite* sprite) {
  ActiveTostPopUp(std::move(text), _plainToastColor, sprite);
}

void PopupManager::ActiveTostPopUp(std::string text, Color color, const Sprite* sprite) {
  _toastAnimator->Play("NeedsCoinPlay");
  _toastText->text(std::move(text));
  _toastText->color = color;
  _toastImage->sprite = sprite ? sprite : _toastDefault;
  _toastImage->SetNativeSize();
}

void PopupManager::GetOfferwallReward(int rewardAmount) {
  // The toast waits for the confirm button; the back key closes the notice without it.
  ActivePopup("Error_1", [this, rewardAmount] { ActiveTostPopUp(LocalText("TEXT_GET_GOLD", rewardAmount)); });
}

void PopupManager::GetCurrencyFail() { ActivePopup("Error_2"); }

}  // namespace vorne
