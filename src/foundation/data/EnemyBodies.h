#pragma once

#include <string_view>

#include "engine/animation/Rig.h"
#include "foundation/data/Records.h"

// Which rig moves an enemy, and which of its clips let a sequence go on by themselves.
namespace vorne {

/// A word in the enemy's type picks its rig; any other type moves with the generic one.
const Rig& EnemyRig(std::string_view enemyType);

/// The clip that the rig plays for a state of a sequence or a unit, or null when it has none.
const Clip* StateClip(const Rig& rig, std::string_view state);

/// An untimed step plays its clip as it is, and a paced one stretches it: both wait for its end. Any other
/// step is a wait of its own time.
bool WaitsForItsClip(const Sequence& step);

/// A step that waits for its clip goes on only when the clip ends in the ready event.
bool ReportsItsEnd(const Clip& clip);

}  // namespace vorne
