#pragma once

#include <string>

#include "engine/core/Math.h"

namespace vorne {

class Animator;
class Node;

/// The gunner as the menus show him, always in the equipped costume and gun. `at` is between his feet.
Animator& AddShowGunner(Node& parent, std::string name, Vec2 at, float scale);

}  // namespace vorne
