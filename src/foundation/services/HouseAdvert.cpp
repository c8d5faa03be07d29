/*
 * Shows a timed card in place of a video and reports how it ended. Play keeps the completion and
 * starts Run, which moves the bar and the countdown until the time is up; that end and a skip both
 * go through Close.
 */
#include "foundation/services/HouseAdvert.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/text/LocalText.h"

namespace vorne {

void HouseAdvertCard::Play(AdvertService::Completion onClosed) {
  _onClosed = std::move(onClosed);
  _notice->text(LocalText("TEXT_ADVERT_LABEL"));
  _slogan->text(LocalText("TEXT_ADVERT_BODY"));
  _skipText->text(LocalText("TEXT_ADVERT_SKIP"));
  node().Restart();
  StartRoutine(Run());
}

/// In real time, as a video would be.
Routine HouseAdvertCard::Run() {
  const double end = Time::Real() + kSeconds;
  while (Time::Real() < end) {
    // The cap keeps rounding from lifting the value above 5, which would show a 6 and a negative
    // fill.
    const float left = std::min(static_cast<float>(end - Time::Real()), kSeconds);
    _progress->fillAmount(1 - left / kSeconds);
    _countdown->text(FormatText("{0} {1}", LocalText("TEXT_ADVERT_WAIT"), std::ceil(left)));
    co_await NextFrame{};
  }
  Close(true);
}

void HouseAdvertCard::Close(bool completed) {
  // Emptied and hidden before the call, so that a second Close reports nothing and the completion
  // may play the card again.
  const AdvertService::Completion onClosed = std::exchange(_onClosed, nullptr);
  node().SetActive(false);
  if (onClosed) onClosed(completed, "house");
}

}  // namespace vorne
