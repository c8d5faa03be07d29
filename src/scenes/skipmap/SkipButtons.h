#pragma once

#include "engine/core/Math.h"

namespace vorne {

class Button;
class Node;
class SkipOffer;

struct SkipButtons {
  Button& skip;
  Button& start;
};

/// A row of the price, the skip button and the start button, about 840 wide, and the player's gold elsewhere.
/// Fills in all of the offer's fields, and leaves the clicks to the caller.
SkipButtons AddSkipButtons(Node& parent, SkipOffer& offer, Vec2 rowAt, Vec2 goldAt);

}  // namespace vorne
