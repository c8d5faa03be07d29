/*
 * Limits how often an interstitial may be asked for, sets up the advert test scene and reads the
 * publisher's settings from a JSON file.
 */
#include "foundation/services/PublisherKit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/data/TableValue.h"
#include "foundation/services/AdvertMgr.h"

namespace vorne {
namespace {

constexpr double kSecondsBetweenInterstitials = 10;
constexpr int kFramesPerSecond = 60;

VelmoraSettings LoadSettings() {
  const Files::Contents file = Files::Read(Platform::Get().AssetFolder() / "VelmoraSettings.json");
  // Without the file, the members keep the defaults that the struct gives them.
  if (!file) return {};
  const TableValue root = TableValue::Parse(file.bytes);
  // The values fill the struct by position, so they must stay in the order in which
  // VelmoraSettings declares its members.
  return {root["version"].Text(), root["appId"].Text(), root["achievementIds"].Texts(),
          root["leaderboardIds"].Texts()};
}

}  // namespace

void AdSwitcherManager::Show(const CallbackDelegate&, const CallbackDelegate&, int) {
  // A refused call leaves _lastShow alone and so does not lengthen the wait: after a show at 12
  // seconds, a call at 15 is refused and one at 22 goes through.
  if (Time::Real() - _lastShow < kSecondsBetweenInterstitials) return;
  Log::Info("AdSwitcherManager - Show() - begin");
  _lastShow = Time::Real();
}

void TestAds::OnCreate() { AdvertMgr::MakeIfMissing(advertMgrPre); }

void TestAds::OnStart() {
  Platform::Get().Host().TargetFrameRate(kFramesPerSecond);
  Platform::Get().Host().KeepScreenAwake(true);
}

void TestAds::OnReward(bool result, std::string_view tag) {
  Log::Info(fmt::format("ret:{},tag:{}", result, tag));
}

const VelmoraSettings& VelmoraSettings::Instance() {
  static const VelmoraSettings settings = LoadSettings();
  return settings;
}

}  // namespace vorne
