#pragma once

#include <functional>
#include <string>

namespace vorne {

/// A supplier of rewarded videos.
class AdvertService {
 public:
  /// `completed` is true if the video was watched to its end.
  using Completion = std::function<void(bool completed, const std::string& advertiser)>;

  virtual ~AdvertService() = default;

  virtual void GiveConsent(bool consent) = 0;
  virtual void Initialize() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  /// Answers on the game's thread, in a later step.
  virtual void ShowRewardedVideo(Completion onClosed) = 0;
};

}  // namespace vorne
