#pragma once

namespace vorne {

/// The tutorial's pointers and panels, by their places in `UIManager::_tutorialArrow`.
enum class TutorialArrow {
  Attack,
  Guard,
  HitCounter,
  Skill,
  GuardCounter,
  /// The moment to guard.
  GuardNow,
  Closing,
  Explanation,
  Count
};

}  // namespace vorne
