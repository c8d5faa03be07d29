#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "foundation/data/GameTables.h"

// Which rig moves an enemy, and which of its clips let a sequence go on by themselves.
namespace vorne {

inline constexpr int kThemeCount = 5;
/// The burning sky of the last boss and of the endless wave.
inline constexpr int kLastTheme = kThemeCount - 1;

/// The scenery of a wave, out of `waves` (the endless one included). A boss wears the body of its wave's.
int WaveTheme(int wave, int waves);

/// The body of an enemy that is not a boss: the first of the words guardian, swifter, witch, tanker and gold
/// that its type holds, or the generic body after them.
int OrdinaryBody(std::string_view enemyType);
/// The rigs of the ordinary bodies and of the bosses', each in the order of its bodies.
std::string_view OrdinaryRig(int body);
std::string_view BossRig(int body);

/// A rig that an enemy is played on, as a boss or not.
struct EnemyBody {
  std::string_view rig;
  bool boss = false;
};

/// Every body that an enemy of the tables can take: a boss that closes a wave takes its wave's, the last
/// boss the last one, and any other enemy its ordinary one.
std::vector<EnemyBody> BodiesOf(const GameTables& tables, const std::string& enemyType);

/// The clip that the rig plays for a state of a sequence, or null when it has none.
const Clip* StateClip(const Rig& rig, std::string_view state);

/// An untimed step plays its clip as it is, and a paced one stretches it: both wait for its end. Any other
/// step is a wait of its own time.
bool WaitsForItsClip(const Sequence& step);

/// A step that waits for its clip goes on only when the clip ends in the ready event that the unit listens
/// for: a boss hears only the one of its own clips.
bool ReportsItsEnd(const Clip& clip, bool boss);

}  // namespace vorne
