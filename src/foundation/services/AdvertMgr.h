#pragma once

#include <string>

#include "foundation/services/CallbackDelegate.h"
#include "foundation/services/Singleton.h"

namespace vorne {

/// Plays rewarded videos from the platform's advert service. Screens make their offers through AdvertOffer.
class AdvertMgr : public Singleton<AdvertMgr> {
 public:
  static void MakeIfMissing(const Template& recipe);

  /// Calls one of the two, once; neither if another request or a change of scene comes first.
  void playRewardAdvert(CallbackDelegate completedCb, CallbackDelegate failedCb, std::string adTag);
  /// While it is, the indicator takes the pointer and the back key does nothing.
  bool IsWaiting() const { return isRun; }

  Node* waitUI = nullptr;
  /// The indicator's spinning part.
  Node* loading = nullptr;

 private:
  static constexpr float kNoAttemptPending = -1;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void Attempt();
  void onAdvertResponse(bool completed, const std::string& advertiser);
  void EndRequest();

  CallbackDelegate completedCallback;
  CallbackDelegate failedCallback;
  std::string advertTag;
  /// Attempts after the first, and the seconds until the next.
  int tryCnt = 0;
  float tryTime = kNoAttemptPending;
  bool isRun = false;
};

}  // namespace vorne
