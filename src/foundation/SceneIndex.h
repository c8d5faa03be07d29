#pragma once

namespace vorne {

/// The scenes, by the index that loads them.
enum SceneIndex : int { kLaunchScene, kTitleScene, kBattleScene, kLoadingScene, kEndingScene };

}  // namespace vorne
