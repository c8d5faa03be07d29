#pragma once

#include <functional>
#include <string>

#include "foundation/data/GameTables.h"

namespace vorne {

/// What the rest of the package offers for the tables to name.
struct TableSurroundings {
  using Lookup = std::function<bool(const std::string&)>;

  Lookup hasText;
  Lookup hasGunSprite;
  Lookup hasSkillIcon;
  /// Whether the clip that a rig plays for a state of a sequence ends in the ready event that its unit, a
  /// boss or not, listens for.
  std::function<bool(std::string_view rig, const std::string& state, bool boss)> clipEnds;
  int skillIcons = 0;
  int enemyAnimators = 0;
  // How many there are both the pictures and the save rows for.
  int guns = 0;
  int costumes = 0;
  int achievements = 0;
};

/// Throws a TableError for the first thing that would make the game index past an end, miss a key or
/// stall. Passing it makes every lookup from one table into another safe.
void CheckTables(const GameTables& tables, const TableSurroundings& surroundings);

}  // namespace vorne
