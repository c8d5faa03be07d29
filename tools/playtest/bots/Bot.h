#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "playtest/bots/View.h"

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
  /// How long it takes, on average, to act on a blow that it has just seen coming.
  float reaction = 0.3f;
};

/// Throws, listing the names, if there is no such bot.
const Skill& SkillNamed(std::string_view name);

/// Which buttons a bot holds down.
struct Hands {
  bool fire = false, guard = false, skill = false;
  bool operator==(const Hands&) const = default;
};

/// Plays the battle with three fingers, going only on what a `View` shows. It learns when each figure's clips
/// strike by watching them land, and the width of the just guard from how its own guards turned out. Each
/// blow that it means to guard waits for its reaction, and then gets a press with an error of its timing.
class Bot {
 public:
  Bot(Driver& driver, const Skill& skill, std::uint64_t seed)
      : _driver(driver), _eyes(driver), _skill(skill), _random(seed) {}

  /// Looks, and moves its fingers for the coming step. Outside a fight it only lifts them.
  void Act();
  void LetGo();
  /// What it would hold in the coming step after seeing that. It remembers what it saw.
  Hands Decide(const View& view);
  const Hands& held() const { return _held; }

 private:
  /// A figure that it keeps an eye on, and how its current clip is going.
  struct Watch {
    std::string clip;
    float progress = 0;
    /// Of the clip, each second of play.
    float rate = 0;
    int play = 0;
    /// Since when it has been seen winding up: its clip's start, or the notice before it.
    double alert = 0;
    std::optional<double> noticeSince;
  };
  struct Flight {
    std::string look;
    Vec2 at{0, 0};
    Vec2 velocity{0, 0};
    double since = 0;
  };
  /// Where in a clip its blows have been seen to land.
  struct Timing {
    int plays = 0;
    /// A count for each small stretch of the clip.
    std::vector<int> landings;
    std::vector<float> strikes;
    bool stale = false;
  };
  using BlowId = std::pair<const void*, int>;
  struct Plan {
    /// How long before the blow it means to press; nothing if it does not mean to.
    std::optional<float> lead;
    /// It cannot act on the blow before then.
    double ready = 0;
    bool pressed = false;
  };
  struct Blow {
    BlowId id;
    /// Seconds until it lands, as far as the bot can tell.
    double in = 0;
    double seen = 0;
  };

  void Fight(const View& view, Hands& hands);
  void FollowTutorial(const View& view, Hands& hands);
  bool Fire(const View& view, bool wanted);
  bool UseSkill(const View& view, bool wanted);
  bool Guard(const View& view, const Skill& skill);

  void Learn(const View& view);
  std::vector<Blow> Foresee(const View& view);
  const std::vector<float>& StrikesOf(Timing& timing);
  Plan PlanFor(const Skill& skill, double seen);
  float Normal();
  void Hold(std::optional<int>& finger, Vec2 button, bool down);

  Driver& _driver;
  Eyes _eyes;
  const Skill& _skill;
  RandomStream _random;

  /// What it held after its last decision, and since when each finger has been down or up.
  Hands _held;
  double _fireSince = 0, _guardSince = 0, _skillSince = 0;
  /// Since when the gunner has stood idle.
  double _idleSince = 0;
  std::optional<int> _fireFinger, _guardFinger, _skillFinger;
  int _lastState = -1, _lastLesson = -1;

  std::map<const void*, Watch> _watched;
  std::map<const void*, Flight> _flights;
  std::map<std::pair<const Rig*, std::string>, Timing> _timings;
  /// Where each kind of thrown thing has been seen to land.
  std::map<std::string, std::pair<Vec2, int>> _landings;
  std::map<BlowId, Plan> _plans;
  /// The longest lead that gave a just guard, and the shortest that came too early.
  float _justLead = 0;
  std::optional<float> _earlyLead;
  double _lastJustGuard = -100;
  double _lastLook = 0;
  /// The guard stays up until then, so that it sees the blow out.
  double _guardUntil = 0;
};

}  // namespace vorne::playtest
