/*
 * Carries one offer from its popup through the advert to a single outcome. The button callbacks
 * check the step they were made for, so the first answer counts and later ones do nothing. The
 * back key runs none of the form's callbacks, so the offer also listens for that key and settles
 * itself.
 */
#include "foundation/popup/AdvertOffer.h"

#include "foundation/popup/PopupManager.h"
#include "foundation/services/AdvertMgr.h"

namespace vorne {

// The callbacks that the forms and the advert manager hold are what keeps an offer alive.
void AdvertOffer::Open(const Object* owner, const std::string& popupKey, std::string advertTag,
                       Settled settled, std::function<void()> accepted, SecondButton second) {
  const auto offer = std::make_shared<AdvertOffer>();
  offer->_owner = owner;
  offer->_popupKey = popupKey;
  offer->_advertTag = std::move(advertTag);
  offer->_settled = std::move(settled);
  offer->_accepted = std::move(accepted);

  Popups().ExistBackKeyDelegate.Subscribe(offer.get(), &AdvertOffer::OnBackKey);
  const std::function<void()> watch = [offer] { offer->Watch(); };
  const std::function<void()> decline = offer->Settling(Step::Offer, Outcome::Declined);
  Popups().ActivePopup(popupKey, watch, second == SecondButton::Accepts ? watch : decline, decline);
}

void AdvertOffer::Watch() {
  if (_step != Step::Offer) return;
  // Leaves the Offer step first, because the form's second button runs its callback and then its
  // cancel, and `decline` must no longer apply.
  _step = Step::Advert;
  if (_owner && _accepted) _accepted();
  Popups().ClosePopup(_popupKey);
  const auto failed = [self = shared_from_this()] { self->ShowNotice(); };
  AdvertMgr::Instance()->playRewardAdvert(Settling(Step::Advert, Outcome::Watched), failed, _advertTag);
}

void AdvertOffer::ShowNotice() {
  _step = Step::Notice;
  _popupKey = "Error_0";
  const auto confirmed = Settling(Step::Notice, Outcome::Failed);
  Popups().ActivePopup(_popupKey, confirmed, confirmed, confirmed);
}

std::function<void()> AdvertOffer::Settling(Step step, Outcome outcome) {
  return [self = shared_from_this(), step, outcome] {
    if (self->_step == step) self->Settle(outcome);
  };
}

void AdvertOffer::OnBackKey() {
  // During the advert the popup is already closed, and not by the back key. In the other steps, a
  // popup that is still open means the key closed something else.
  if (_step != Step::Advert && !Popups().IsOpen(_popupKey)) Settle(Outcome::BackedOut);
}

void AdvertOffer::Settle(Outcome outcome) {
  _step = Step::Over;
  Popups().ExistBackKeyDelegate.UnsubscribeAll(this);
  Popups().ClosePopup(_popupKey);
  // Moved out, since it may open a form and so let go of this offer.
  const Settled settled = std::move(_settled);
  if (_owner) settled(outcome);
}

}  // namespace vorne
