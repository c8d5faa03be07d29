#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "playtest/bots/Blows.h"

namespace vorne {
class Node;
}

namespace vorne::playtest {

class Driver;

/// How well a bot plays.
struct Skill {
  std::string_view name;
  bool fires = true;
  /// The share of blows that it tries to guard.
  float guards = 0;
  /// The standard deviation of its timing, in seconds.
  float sigma = 0;
};

/// Throws, listing the names, if there is no such bot.
const Skill& SkillNamed(std::string_view name);

/// Plays the battle with three fingers. It looks at the field as a player would, and aims each guard at the
/// middle of the just guard's window.
class Bot {
 public:
  Bot(Driver& driver, const Skill& skill, std::uint64_t seed)
      : _driver(driver), _skill(skill), _random(seed) {}

  /// Moves its fingers for the coming step. Outside a fight it only lifts them.
  void Act();
  void LetGo();

 private:
  struct Finger {
    std::optional<int> id;
    double since = 0;
  };
  struct Plan {
    /// How long before the blow it means to press; nothing if it does not mean to.
    std::optional<float> lead;
    bool pressed = false;
  };

  void Fight();
  void FollowTutorial();
  void Fire(bool wanted);
  void UseSkill(bool wanted);
  void Guard(const Skill& skill);
  Plan PlanFor(const Skill& skill);
  void Set(Finger& finger, const Node& button, bool down);
  double HeldFor(const Finger& finger) const;

  Driver& _driver;
  const Skill& _skill;
  RandomStream _random;
  Finger _fire, _guard, _special;
  std::map<Blow::Id, Plan> _plans;
  /// The guard stays up until then, so that it sees the blow out.
  double _guardUntil = 0;
};

}  // namespace vorne::playtest
