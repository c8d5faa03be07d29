#pragma once

namespace vorne {

class EnemyBoss;
struct BattleScene;

/// Behind the boss, and before the scenery.
inline constexpr float kBossBackdropDepth = 5;

/// The name card of a boss's entrance, and the backdrop of its close-up.
void BuildBossCard(BattleScene& scene, EnemyBoss& boss);

}  // namespace vorne
