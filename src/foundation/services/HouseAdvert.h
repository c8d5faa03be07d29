#pragma once

#include "engine/core/Node.h"
#include "engine/platform/AdvertService.h"

namespace vorne {

class Image;
class Label;

/// A card of our own that stands in for a video. It pays if it is watched out, and not if it is skipped.
class HouseAdvertCard : public Component {
 public:
  static constexpr float kSeconds = 5;

  void Play(AdvertService::Completion onClosed);
  void Skip() { Close(false); }

  Label* _notice = nullptr;
  Label* _slogan = nullptr;
  Label* _countdown = nullptr;
  Label* _skipText = nullptr;
  Image* _progress = nullptr;

 private:
  Routine Run();
  void Close(bool completed);

  AdvertService::Completion _onClosed;
};

/// The advert service for as long as the game has no advertising network.
class HouseAdvertService final : public AdvertService {
 public:
  /// Without a card, no advert is ever available.
  explicit HouseAdvertService(HouseAdvertCard* card) : _card(card) {}

  /// Nothing about the player leaves the machine, so there is nothing to consent to.
  void GiveConsent(bool) override {}
  void Initialize() override {}
  bool IsRewardedVideoAvailable() const override { return bool(_card); }
  void ShowRewardedVideo(Completion onClosed) override { _card->Play(std::move(onClosed)); }

 private:
  Handle<HouseAdvertCard> _card;
};

}  // namespace vorne
