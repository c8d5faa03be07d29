#pragma once

#include "engine/core/Math.h"

namespace vorne {

class GameResultManager;
class Node;

/// The result screen's little stage, 1064 by 266: the road, its runner, and the signs of the old best.
void AddResultRoad(Node& parent, GameResultManager& result, Vec2 at);

}  // namespace vorne
