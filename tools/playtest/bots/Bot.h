#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "playtest/bots/View.h"

namespace vorne::playtest {

class Driver;

/// How well a bot plays: a model of a player, in the few numbers that tell players apart.
struct Skill {
  std::string_view name;
  bool fires = true;
  /// The share of blows that it tries to guard.
  float guards = 0;
  /// The standard deviation of its timing, in seconds: what it misreads of a swing's pose and pace, and how
  /// far its thumb strays. The error of each press is drawn around it, some presses steadier than others.
  float sigma = 0;
  /// How long it takes, on average, to act on a blow that it has just seen coming.
  float reaction = 0.3f;
  /// How often, on average, its mind wanders for a moment, in seconds of play; 0 for never.
  float lapseEvery = 0;
  /// The share of the blows that it tries to guard whose timing it gets wholly wrong.
  float misjudges = 0;
};

/// Throws, listing the names, if there is no such bot.
const Skill& SkillNamed(std::string_view name);

/// Which buttons a bot holds down.
struct Hands {
  bool fire = false, guard = false, skill = false;
  bool operator==(const Hands&) const = default;
};

/// Plays the battle with three fingers, going only on what a `View` shows. It learns when each figure's clips
/// strike by watching them land, and the width of the just guard from how its own guards turned out. It
/// heeds one threat at a time: each blow that it means to guard waits for its reaction, counted from when
/// the blow could be seen coming and its attention was free, and then gets a press with an error of its
/// timing.
class Bot {
 public:
  Bot(Driver& driver, const Skill& skill, std::uint64_t seed);

  /// Looks, and moves its fingers for the coming step. Outside a fight it only lifts them.
  void Act();
  void LetGo();
  /// What it would hold in the coming step after seeing that. It remembers what it saw.
  Hands Decide(const View& view);
  const Hands& held() const { return _held; }
  /// How long it now takes the just guard's window to be, from the press to the last moment of a blow.
  float window() const { return _window; }

 private:
  /// A figure that it keeps an eye on, and how its current clip is going.
  struct Watch {
    std::string clip;
    float progress = 0;
    /// Of the clip, each second of play, as an eye takes it in over a few frames.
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
  struct Blow {
    BlowId id;
    /// Seconds until it lands, as far as the bot can tell.
    double in = 0;
    double seen = 0;
  };
  /// The blow that it is timing a press for. It times one at a time.
  struct Heed {
    BlowId id;
    /// How long before the blow it means to press.
    float lead = 0;
    /// It cannot act on the blow before then.
    double ready = 0;
  };
  /// How its latest press of the guard is going.
  struct Press {
    /// The press raised the guard itself, so the first blow on it tells how wide the window is.
    bool telling = false;
    bool answered = false;
  };

  /// The blows that it was minding, when a fight stops or its fingers are lifted.
  void Forget();
  void Fight(const View& view, Hands& hands);
  void FollowTutorial(const View& view, Hands& hands);
  bool Fire(const View& view, bool wanted);
  bool UseSkill(const View& view, bool wanted);
  bool Guard(const View& view, const Skill& skill);

  void Learn(const View& view);
  /// How its own guard went tells it how wide the just guard is. The tutorial is kinder than the fights, so
  /// only their guards count.
  void LearnWindow(const View& view);
  std::vector<Blow> Foresee(const View& view);
  const std::vector<float>& StrikesOf(Timing& timing);
  /// How it means to guard a blow that has caught its eye now, its attention free since `free`; nothing if
  /// it lets the blow come.
  std::optional<Heed> HeedFor(const Skill& skill, const Blow& blow, double now, double free);
  /// A standard normal draw, and one that comes true with the given share; the bot's own transforms of its
  /// stream, so that a seed plays the same with any standard library.
  float Normal();
  bool Chance(float share) { return _random.Float() < share; }
  /// Seconds until something that comes `every` seconds on average, at random, comes.
  double Waiting(double every);
  void Hold(std::optional<int>& finger, Vec2 button, bool down);

  Driver& _driver;
  Eyes _eyes;
  const Skill& _skill;
  /// Its own dice: the game's rules draw from a stream seeded with the same number.
  RandomStream _random;

  /// What it held after its last decision, and since when each finger has been down or up.
  Hands _held;
  double _fireSince = 0, _guardSince = 0, _skillSince = 0;
  /// Since when the gunner has stood idle.
  double _idleSince = 0;
  std::string _lastGunnerClip;
  std::optional<int> _fireFinger, _guardFinger, _skillFinger;

  std::map<const void*, Watch> _watched;
  std::map<const void*, Flight> _flights;
  std::map<std::pair<const Rig*, std::string>, Timing> _timings;
  /// Where each kind of thrown thing has been seen to land.
  std::map<std::string, std::pair<Vec2, int>> _landings;

  std::optional<Heed> _heed;
  /// Blows that it saw coming in the last look, each with how far its glance misjudged how soon it comes.
  std::map<BlowId, float> _glimpses;
  /// Those that it has let come and those that it has pressed for.
  std::set<BlowId> _letCome, _pressedFor;
  /// Since when its attention has been free for a new threat.
  double _freeSince = 0;
  /// Its mind wanders from the first time to the second.
  double _lapseFrom = 0, _lapseUntil = 0;
  /// When it last looked at a fight: its lapses keep to the time it plays, not to the menus between.
  double _lastGuardLook = 0;

  Press _press;
  float _window;
  double _lastJustGuard = -100;
  double _lastLook = 0;
  /// The guard stays up until then, so that it sees the blow out.
  double _guardUntil = 0;
};

}  // namespace vorne::playtest
