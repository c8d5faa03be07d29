#pragma once

namespace vorne::playtest {

class Autopilot;

/// On the result screen: collects the rewards that wait, then buys the cheapest thing on offer for as long as
/// the purse allows. Returns how many things it bought.
int GoShopping(Autopilot& pilot);

}  // namespace vorne::playtest
