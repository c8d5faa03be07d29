#pragma once

#include <optional>
#include <string_view>

namespace vorne::playtest {

class Autopilot;

/// On the result screen: collects the rewards that wait, then opens the shop and buys the cheapest thing on
/// offer for as long as the purse allows, going by the prices and the purse as the labels show them. Returns
/// how many things it bought.
int GoShopping(Autopilot& pilot);

/// An amount of gold or gems as an English label shows it, "1,250" or "400"; nothing for any other text.
std::optional<int> AmountShown(std::string_view text);

}  // namespace vorne::playtest
