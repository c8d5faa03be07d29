#pragma once

#include <string_view>

#include "foundation/Enums.h"

// The places where an analytics service would listen. The game calls them all and sends nothing anywhere.
namespace vorne {

class TrackingManager {
 public:
  enum class GoldGainType { Ingame, Ad_double, Ad_vorne, Ad_offerwall, Achievement };
  enum class GoldUseType { Upgrade, Buy_weapon, Skip };

  static void SetUserLevel(int /*level*/) {}
  static void TrackTutorialStart() {}
  static void TrackTutorialComplete() {}
  static void TrackSkipTrue(int /*skipCount*/, int /*spendGold*/) {}
  static void TrackSkipFalse() {}
  static void TrackGoldGain(int /*value*/, GoldGainType) {}
  static void TrackGoldUse(int /*value*/, GoldUseType) {}
  static void TrackStageComplete(int /*stage*/, std::string_view /*gunId*/) {}
  static void TrackAdView(int /*score*/, bool /*adView*/) {}
  static void TrackBuyWeapon(std::string_view /*name*/) {}
  static void TrackBuyCostume(std::string_view /*id*/) {}
  static void TrackAchievement(std::string_view /*id*/) {}
};

class AnalyticsManager {
 public:
  static void GameOver(std::string_view /*stage*/, int /*score*/, std::string_view /*weaponName*/,
                       int /*coin*/) {}
  static void UpgradeStats(E::STATSTYPE) {}
  static void WeaponBuy(std::string_view /*name*/) {}
};

}  // namespace vorne
