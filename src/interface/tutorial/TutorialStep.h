#pragma once

/// The tutorial's lessons, in the order in which they are taught.
namespace vorne::TutorialStep {

/// Before the first lesson, and throughout a run that has no tutorial.
inline constexpr int kNotBegun = -1;
inline constexpr int kFire = 0;
inline constexpr int kSkill = 1;
inline constexpr int kGuard = 2;
inline constexpr int kHoldGuard = 3;
inline constexpr int kJustGuard = 4;
/// The closing explanation, and the rest of the run.
inline constexpr int kSuperGuard = 5;

/// Each of the two guard lessons asks for so many successes.
inline constexpr int kRepetitions = 3;

}  // namespace vorne::TutorialStep
