#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace vorne {

/// A reward for watching an advert, from its popup through the video to the notice if that fails.
/// The first answer to each of these settles it, however many callbacks a button sets off.
class AdvertOffer : public Object, public std::enable_shared_from_this<AdvertOffer> {
 public:
  enum class Outcome {
    Watched,
    /// By the offer's own button.
    Declined,
    /// There was no advert, or it was skipped, and the player has confirmed the notice.
    Failed,
    /// The back key closed the offer or the notice.
    BackedOut,
  };
  /// What the form's second confirm button does, where it has one.
  enum class SecondButton { Accepts, Declines };
  using Settled = std::function<void(Outcome)>;

  /// Calls `settled` once, with the popups closed by then; not at all if `owner` or the scene goes first.
  /// `accepted` comes before that if the player asks for the advert.
  static void Open(const Object* owner, const std::string& popupKey, std::string advertTag, Settled settled,
                   std::function<void()> accepted = {}, SecondButton second = SecondButton::Accepts);

 private:
  enum class Step { Offer, Advert, Notice, Over };

  void Watch();
  void ShowNotice();
  /// A callback that settles the offer, if it is still at `step` by then.
  std::function<void()> Settling(Step step, Outcome outcome);
  void OnBackKey();
  void Settle(Outcome outcome);

  Handle<const Object> _owner;
  /// Of the popup that is, or was last, open.
  std::string _popupKey;
  std::string _advertTag;
  Settled _settled;
  std::function<void()> _accepted;
  Step _step = Step::Offer;
};

}  // namespace vorne
