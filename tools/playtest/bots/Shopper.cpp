#include "playtest/bots/Shopper.h"

#include <regex>
#include <string>
#include <vector>

#include "battle/flow/GameManager.h"
#include "engine/ui/Label.h"
#include "interface/hud/UIManager.h"
#include "playtest/Sight.h"
#include "playtest/Words.h"
#include "playtest/bots/Autopilot.h"

namespace vorne::playtest {
namespace {

/// A list is this many notches long at most.
constexpr int kLongestScroll = 40;

struct Offer {
  const char* tab;
  int price;
  const Node* buy;
  bool needsConfirming;
};

/// What the label on or below the node shows, if it can be seen.
std::optional<int> AmountOn(const Node* node) {
  const Label* label = node ? node->GetBelow<Label>() : nullptr;
  if (!label || !IsVisible(label->node())) return std::nullopt;
  std::string shown;
  for (const std::string& line : LinesOf(*label)) shown += line;
  return AmountShown(shown);
}

std::optional<int> PriceOf(const Node& buy) { return AmountOn(buy.Find("Price")); }

/// Later guns and costumes are better, so the first that is still locked is the one to save for. The list
/// is scrolled on until one shows.
std::optional<Offer> FirstLocked(Autopilot& pilot, const char* tab, const std::string& page) {
  pilot.Tap(tab);
  for (int notch = 0; notch <= kLongestScroll; ++notch) {
    for (const Node* buy : FindAllVisible(page + "/Locked/Buy")) {
      if (const std::optional<int> price = PriceOf(*buy)) return Offer{tab, *price, buy, true};
    }
    const Node* list = FindVisible(page);
    if (!list || !pilot.ScrollOn(*list)) break;
  }
  return std::nullopt;
}

/// What the shop shows as the best thing to buy now, if the purse shows enough for it.
std::optional<Offer> NextPurchase(Autopilot& pilot) {
  // A costume costs gems, and nothing else does.
  const std::optional<int> gems = AmountOn(FindVisible("Shop/Purse/Gems"));
  const std::optional<Offer> costume = FirstLocked(pilot, "CostumeTab", "CostumePage");
  if (costume && gems && costume->price <= *gems) return Offer{costume->tab, 0, costume->buy, true};

  std::vector<Offer> offers;
  if (std::optional<Offer> gun = FirstLocked(pilot, "GunTab", "GunPage")) offers.push_back(*gun);
  pilot.Tap("StatsTab");
  for (const Node* buy : FindAllVisible("StatsPage/Buy")) {
    // A stat at its top level shows a mark over its button.
    const Node* maximum = buy->parent()->Find("Max");
    if (maximum && IsVisible(*maximum)) continue;
    if (const std::optional<int> price = PriceOf(*buy)) offers.push_back({"StatsTab", *price, buy, false});
  }
  const std::optional<int> gold = AmountOn(FindVisible("Shop/Purse/Gold"));
  std::erase_if(offers, [&](const Offer& offer) { return !gold || offer.price > *gold; });
  return offers.empty() ? std::nullopt : std::optional(std::ranges::min(offers, {}, &Offer::price));
}

void CollectRewards(Autopilot& pilot) {
  const UIManager& ui = *Game()._uiMgr;
  if (!IsVisible(*ui._showNoti) && !IsVisible(*ui._showNotiDAchive)) return;
  pilot.Tap("Result/Achievements");
  for (const char* tab : {"NormalTab", "DailyTab"}) {
    pilot.Tap(tab);
    while (FindVisible("Collect")) pilot.Tap("Collect");
  }
  pilot.Tap("AchievementsClose");
}

}  // namespace

std::optional<int> AmountShown(std::string_view text) {
  // English may group the digits in threes with commas.
  static const std::regex kAmount(R"(\d+|\d{1,3}(,\d{3})+)");
  if (!std::regex_match(text.begin(), text.end(), kAmount)) return std::nullopt;
  std::string digits(text);
  std::erase(digits, ',');
  return ParseExactly<int>(digits);
}

int GoShopping(Autopilot& pilot) {
  if (!GameManager::Instance() || !Game().IsGameResultActive()) return 0;
  CollectRewards(pilot);

  pilot.Tap("Result/Upgrades");
  int bought = 0;
  while (const std::optional<Offer> offer = NextPurchase(pilot)) {
    pilot.Tap(offer->tab);
    pilot.Tap(*offer->buy);
    ++bought;
    if (!offer->needsConfirming) continue;
    pilot.Tap("BuyConfirmation/Confirm");
    pilot.Tap("CloseUnlocked");
  }
  pilot.Tap("CloseShop");
  return bought;
}

}  // namespace vorne::playtest
