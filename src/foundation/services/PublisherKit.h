#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/services/CallbackDelegate.h"
#include "foundation/services/Singleton.h"

// The publisher's fittings. No scene of the game holds any of them.
namespace vorne {

/// Spaces out interstitial adverts, of which there are none to show. Its state is the class's, so it works
/// with or without a manager in the scene.
class AdSwitcherManager : public Singleton<AdSwitcherManager> {
 public:
  static void Show(const CallbackDelegate& completedCallback, const CallbackDelegate& failedCallback,
                   int forceSelect);
  static void RealShow() {}
  static void UpIndex() { ++_index; }

  /// In real seconds. The first show counts from 0, so none comes in the first ten seconds.
  static inline double _lastShow = 0;
  static inline int _index = 0;

 private:
  void OnCreate() override { ClaimInstance(); }
};

/// For trying the advert service in a scene of its own.
class TestAds : public Component {
 public:
  Template advertMgrPre;

  void OnRewardButton() {}
  void OnReward(bool result, std::string_view tag);

 private:
  void OnCreate() override;
  void OnStart() override;
};

struct VelmoraSettings {
  /// Read once from "VelmoraSettings.json" in the asset folder, if that is there.
  static const VelmoraSettings& Instance();

  std::string version = "0.2";
  std::string appId;
  std::vector<std::string> achievementIds;
  std::vector<std::string> leaderboardIds;
};

struct InstagramEvents {
  static constexpr const char* POST_SUCCEEDED = "post_succeeded";
  static constexpr const char* POST_FAILED = "post_failed";
};

}  // namespace vorne
