#include "playtest/bots/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "interface/tutorial/TutorialStep.h"
#include "playtest/Driver.h"

namespace vorne::playtest {
namespace {

constexpr Skill kSkills[] = {{"idle", false},
                             {"firer"},
                             {.name = "novice",
                              .guards = 0.5f,
                              .sigma = 0.15f,
                              .reaction = 0.35f,
                              .lapseEvery = 20,
                              .misjudges = 0.1f},
                             {.name = "average",
                              .guards = 0.8f,
                              .sigma = 0.09f,
                              .reaction = 0.28f,
                              .lapseEvery = 30,
                              .misjudges = 0.06f},
                             {.name = "expert",
                              .guards = 1,
                              .sigma = 0.035f,
                              .reaction = 0.24f,
                              .lapseEvery = 45,
                              .misjudges = 0.03f}};

/// How long it takes to notice that a press came to nothing and to press again.
constexpr double kRetrySeconds = 0.25;
/// A thumb stays down this long after the blow that it guarded.
constexpr double kFollowThroughSeconds = 0.08;
/// What it takes the just guard's window to be before it has learnt better: "at the last instant".
constexpr float kFirstGuessWindow = 0.15f;
/// How far a telling press moves its idea of the window towards what the press showed.
constexpr float kWindowLearning = 0.5f;
/// After a just guard the counter runs for a while, and every guard in it is a plain one whatever its timing.
constexpr double kCounterSeconds = 1.5;
/// Looks further apart than this are not one stretch of play: a pause, a jump or a boss's entrance came
/// between.
constexpr double kLongestGlance = 2.5 * kStepSeconds;
/// It sees every threat at once, but makes up its mind about one at a time: after a press, the next takes
/// this share of a reaction more, however long it has been seen coming.
constexpr float kDecidingShare = 0.5f;
/// An eye takes a motion's pace in over about this long, not from two frames.
constexpr double kPaceSeconds = 0.1;

// Some presses are steadier than others: the spread of their errors, as the standard deviation of its
// logarithm. A misjudged blow is timed this far off, at random either way.
constexpr float kSteadiness = 0.35f;
constexpr float kMisjudgedSeconds = 0.2f;
// No one reacts at once: however quick a reaction, it takes this share of the bot's average or more. Its
// spread, as the standard deviation of its logarithm.
constexpr float kQuickestReaction = 0.75f;
constexpr float kReactionSpread = 0.2f;
/// How far off its glance at a blow that it is not watching is, as the standard deviation of the logarithm of
/// the time that it gives the blow.
constexpr float kGlimpseSpread = 0.3f;
/// How long the mind wanders, at the median; longer or shorter by the same spread.
constexpr float kLapseSeconds = 0.6f;
constexpr float kLapseSpread = 0.5f;

// A clip's blows are learnt on a grid of this many places, and a landing counts for the places this near it.
constexpr int kPlaces = 200;
constexpr int kNear = 4;

/// The bot's seed: the game's own, mixed with a word of the bot's and scrambled, so that the same number
/// gives other dice than the rules draw. Seeded with the bare number, a stream of the same kind would play
/// the game's draws over again.
std::uint64_t Mixed(std::uint64_t seed) {
  std::uint64_t bits = seed ^ 0x626f74'626f74'6f74ULL;
  bits = (bits ^ bits >> 33) * 0xff51afd7ed558ccdULL;
  bits = (bits ^ bits >> 33) * 0xc4ceb9fe1a85ec53ULL;
  return bits ^ bits >> 33;
}

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

bool IsGuarding(std::string_view gunnerClip) { return gunnerClip == "Guard"; }

/// A press opens a window of its own only while the gunner stands or fires: a tap while he still holds the
/// last guard keeps its window, and so does a guard raised while he reels from a hit, counters or fires a
/// skill shot.
bool IsFree(std::string_view gunnerClip) {
  return gunnerClip == "Idle" || gunnerClip.starts_with("Attack") || gunnerClip.starts_with("Critical");
}

}  // namespace

const Skill& SkillNamed(std::string_view name) {
  std::string names;
  for (const Skill& skill : kSkills) {
    if (skill.name == name) return skill;
    (names += ' ') += skill.name;
  }
  throw std::runtime_error("there is no bot " + std::string(name) + "; there are:" + names);
}

Bot::Bot(Driver& driver, const Skill& skill, std::uint64_t seed)
    : _driver(driver), _eyes(driver), _skill(skill), _random(Mixed(seed)), _window(kFirstGuessWindow) {
  if (_skill.lapseEvery > 0) _lapseFrom = Waiting(_skill.lapseEvery);
}

float Bot::Normal() {
  // Box and Muller: two uniform draws make a normal one. The first is kept off zero for its logarithm.
  const float u = std::max(_random.Float(), std::numeric_limits<float>::min());
  return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi_v<float> * _random.Float());
}

double Bot::Waiting(double every) { return -every * std::log(std::max(1.0 - _random.Float(), 1e-7)); }

void Bot::Act() {
  const View view = _eyes.Look();
  const Hands hands = Decide(view);
  Hold(_fireFinger, view.fireButton, hands.fire);
  Hold(_guardFinger, view.guardButton, hands.guard);
  Hold(_skillFinger, view.skillButton, hands.skill);
}

void Bot::LetGo() {
  for (std::optional<int>* finger : {&_fireFinger, &_guardFinger, &_skillFinger}) {
    if (*finger) _driver.Release(*std::exchange(*finger, std::nullopt));
  }
  _held = {};
  Forget();
}

void Bot::Forget() {
  _heed.reset();
  _letCome.clear();
  _pressedFor.clear();
}

void Bot::Hold(std::optional<int>& finger, Vec2 button, bool down) {
  if (down == finger.has_value()) return;
  if (down) {
    finger = _driver.Press(button);
  } else {
    _driver.Release(*std::exchange(finger, std::nullopt));
  }
}

Hands Bot::Decide(const View& view) {
  Hands hands;
  if (view.state == E::GAMESTATE::PLAY || view.state == E::GAMESTATE::TUTORIAL) {
    Learn(view);
    if (view.state == E::GAMESTATE::PLAY) {
      Fight(view, hands);
    } else {
      FollowTutorial(view, hands);
    }
  } else {
    Forget();
  }
  if (hands.guard && !_held.guard) _press = {.telling = IsFree(view.gunnerClip)};
  const auto track = [&](bool before, bool now, double& since) {
    if (before != now) since = view.seconds;
  };
  track(_held.fire, hands.fire, _fireSince);
  track(_held.guard, hands.guard, _guardSince);
  track(_held.skill, hands.skill, _skillSince);
  _held = hands;
  _lastGunnerClip = view.gunnerClip;
  return hands;
}

void Bot::Fight(const View& view, Hands& hands) {
  if (!_skill.fires) return;
  hands.guard = Guard(view, _skill);
  hands.fire = Fire(view, true);
  hands.skill = UseSkill(view, !hands.guard && view.target);
}

// Every bot does as it is told here, so that any of them can begin a career.
void Bot::FollowTutorial(const View& view, Hands& hands) {
  using namespace TutorialStep;
  const int lesson = view.lesson;
  hands.fire = Fire(view, lesson == kFire || lesson == kSkill);
  hands.skill = UseSkill(view, lesson == kSkill);

  const bool keepsTapping = !_held.guard || view.seconds - _guardSince < kRetrySeconds;
  if (lesson == kGuard) {
    hands.guard = view.lessonAsksGuard && keepsTapping;
  } else if (lesson == kHoldGuard) {
    hands.guard = !_held.guard || IsGuarding(view.gunnerClip) || keepsTapping;
  } else if (lesson == kJustGuard && !view.lessonSpotlight) {
    // Once the first just guard has been given, the lesson wants real ones.
    // It guards every blow that the lesson sends, with its own hands and lapses.
    Skill willing = _skill;
    willing.guards = 1;
    hands.guard = Guard(view, willing);
  } else if (lesson >= kJustGuard) {
    hands.guard = keepsTapping;
  }
}

bool Bot::Fire(const View& view, bool wanted) {
  // A jump or a boss's entrance lets go of the trigger under the thumb, and the gunner stands idle.
  if (view.gunnerClip != "Idle") _idleSince = view.seconds;
  const bool wasDropped = _held.fire && !_held.guard && view.seconds - _idleSince > kRetrySeconds &&
                          view.seconds - _fireSince > kRetrySeconds;
  return wanted && !wasDropped;
}

bool Bot::UseSkill(const View& view, bool wanted) {
  const bool rested = !_held.skill && view.seconds - _skillSince > kRetrySeconds;
  return wanted && rested && view.skillShots > 0;
}

std::optional<Bot::Heed> Bot::HeedFor(const Skill& skill, const Blow& blow, double now, double free) {
  if (!Chance(skill.guards)) return std::nullopt;
  const float error = Chance(skill.misjudges) ? _random.Float(-1, 1) * kMisjudgedSeconds
                                              : Normal() * skill.sigma * std::exp(kSteadiness * Normal());
  const float reaction = std::max(kQuickestReaction, std::exp(kReactionSpread * Normal())) * skill.reaction;
  return Heed{.id = blow.id,
              .lead = _window / 2 + error,
              .ready = std::max({blow.seen + reaction, free + reaction * kDecidingShare,
                                 now < _lapseUntil ? _lapseUntil + reaction : 0.0})};
}

bool Bot::Guard(const View& view, const Skill& skill) {
  const double now = view.seconds;
  // Menus, pauses and entrances do not count towards its next lapse: the fight does not start with one.
  if (const double away = now - _lastGuardLook; away > kLongestGlance) {
    _lapseFrom += away;
    _lapseUntil += away;
  }
  _lastGuardLook = now;
  // Its mind wanders now and then, and comes back to the field a while later.
  if (skill.lapseEvery > 0 && now >= _lapseFrom) {
    _lapseUntil = now + kLapseSeconds * std::exp(kLapseSpread * Normal());
    _lapseFrom = _lapseUntil + Waiting(skill.lapseEvery);
  }
  std::vector<Blow> blows = Foresee(view);
  // A blow that it does not watch it judges at a glance, the same misjudgement for as long as it stays on it.
  std::map<BlowId, float> glimpses;
  for (const Blow& blow : blows) {
    const auto known = _glimpses.find(blow.id);
    glimpses[blow.id] = known != _glimpses.end() ? known->second : std::exp(kGlimpseSpread * Normal());
  }
  const auto gone = [&](const BlowId& id) { return !glimpses.contains(id); };
  // The blow that it was timing has gone, or will not land after all.
  if (_heed && gone(_heed->id)) {
    _heed.reset();
    _freeSince = now;
  }
  std::erase_if(_letCome, gone);
  std::erase_if(_pressedFor, gone);

  // Its eye goes to the blow that comes first, of those that it has not yet made up its mind about. A new
  // one that comes before the blow that it is timing catches its eye too.
  std::erase_if(
      blows, [&](const Blow& blow) { return _letCome.contains(blow.id) || _pressedFor.contains(blow.id); });
  const auto glimpsed = [&](const Blow& blow) { return blow.in * glimpses.at(blow.id); };
  const auto heeded = _heed ? std::ranges::find(blows, _heed->id, &Blow::id) : blows.end();
  const auto first = std::ranges::min_element(blows, {}, [&](const Blow& blow) {
    return &blow == std::to_address(heeded) ? blow.in : glimpsed(blow);
  });
  const bool catchesEye =
      first != blows.end() && (heeded == blows.end() || (first != heeded && !_glimpses.contains(first->id) &&
                                                         glimpsed(*first) < heeded->in));
  _glimpses = std::move(glimpses);
  if (catchesEye) {
    if (std::optional<Heed> next = HeedFor(skill, *first, now, heeded != blows.end() ? now : _freeSince)) {
      _heed = next;
    } else {
      _letCome.insert(first->id);
    }
  }
  if (_heed) {
    const Blow& blow = *std::ranges::find(blows, _heed->id, &Blow::id);
    // Once it has pressed, its mind is free for the next threat while the thumb stays down.
    // Nor does it press while its mind wanders, however well it had timed the blow.
    if (blow.in - kStepSeconds <= _heed->lead && now >= _heed->ready && now >= _lapseUntil) {
      _pressedFor.insert(_heed->id);
      _heed.reset();
      _freeSince = now;
    }
  }
  // A thumb that is down for one blow is down for any other that lands meanwhile.
  if (!_pressedFor.empty()) _guardUntil = now + kFollowThroughSeconds;
  return now < _guardUntil;
}

void Bot::LearnWindow(const View& view) {
  if (!_held.guard || _press.answered) return;
  // The game opens a new window when the gunner leaves a clip while the thumb is down, and a press held
  // through that would tell only of the new one.
  if (view.heard == Heard::Nothing) {
    if (!IsGuarding(view.gunnerClip) && view.seconds - _guardSince > kLongestGlance) _press.telling = false;
    return;
  }
  _press.answered = true;
  if (!_press.telling) return;
  const auto lead = static_cast<float>(view.seconds - kStepSeconds - _guardSince);
  // A just guard came at least that long after the press, a plain guard too long after it. Each moves the
  // estimate towards the lead that it showed, up or down, but only when the estimate was wrong about it.
  if (view.heard == Heard::JustGuard) {
    if (lead > _window) _window += kWindowLearning * (lead - _window);
  } else if (view.heard == Heard::Guard && view.seconds - _lastJustGuard > kCounterSeconds &&
             lead < _window) {
    _window -= kWindowLearning * (_window - lead);
  }
}

void Bot::Learn(const View& view) {
  const double now = view.seconds;
  const double glance = _watched.empty() && _flights.empty() ? 0 : now - _lastLook;
  const bool steady = glance > 0 && glance < kLongestGlance;
  _lastLook = now;

  if (view.heard == Heard::JustGuard) _lastJustGuard = now;
  if (view.state == E::GAMESTATE::PLAY) LearnWindow(view);
  // The counter that follows a just guard's hit-stop sounds like a guard, but no blow landed then.
  const bool counters =
      view.heard == Heard::Guard && view.gunnerClip == "CounterAttack" && _lastGunnerClip != "CounterAttack";

  // Whatever is thrown flies until it strikes, and stops there for a moment before it goes.
  std::map<const void*, Flight> flights;
  bool shotStruck = false;
  for (const Shot& shot : view.shots) {
    const auto known = _flights.find(shot.id);
    Flight& flight = flights[shot.id] =
        known == _flights.end() ? Flight{shot.look, shot.at, {0, 0}, now} : known->second;
    if (!steady || known == _flights.end()) continue;
    const Vec2 velocity = (shot.at - flight.at) / static_cast<float>(glance);
    shotStruck |= Length(velocity) == 0 && Length(flight.velocity) > 0;
    flight.velocity = velocity;
    flight.at = shot.at;
  }
  if (steady) {
    for (const auto& [id, flight] : _flights) {
      if (flights.contains(id)) continue;
      auto& [at, count] = _landings[flight.look];
      at = (at * static_cast<float>(count) + flight.at) / static_cast<float>(count + 1);
      ++count;
    }
  }
  _flights = std::move(flights);

  std::map<const void*, Watch> watched;
  for (const Figure& figure : view.figures) {
    Timing& timing = _timings[{figure.look, figure.clip}];
    const auto known = _watched.find(figure.id);
    Watch& watch = watched[figure.id];
    if (known != _watched.end()) watch = known->second;
    const bool goesOn =
        known != _watched.end() && watch.clip == figure.clip && figure.progress >= watch.progress;
    if (!goesOn) {
      ++timing.plays;
      ++watch.play;
      watch.alert = watch.noticeSince.value_or(now);
      watch.rate = 0;
    } else if (steady) {
      const float rate = (figure.progress - watch.progress) / static_cast<float>(glance);
      // A figure that stands still for a hit lands its blow that much later.
      if (rate > 0) {
        const auto taken = static_cast<float>(std::min(1.0, glance / kPaceSeconds));
        watch.rate = watch.rate > 0 ? watch.rate + (rate - watch.rate) * taken : rate;
      }
      if (view.heard != Heard::Nothing && !shotStruck && !counters) {
        const float landed = (watch.progress + figure.progress) / 2;
        if (timing.landings.empty()) timing.landings.resize(kPlaces + 1);
        ++timing.landings[std::clamp(static_cast<int>(std::lround(landed * kPlaces)), 0, kPlaces)];
        timing.stale = true;
      }
    }
    if (figure.notice && !watch.noticeSince) watch.noticeSince = now;
    if (!figure.notice) watch.noticeSince.reset();
    watch.clip = figure.clip;
    watch.progress = figure.progress;
  }
  _watched = std::move(watched);
}

const std::vector<float>& Bot::StrikesOf(Timing& timing) {
  if (!std::exchange(timing.stale, false)) return timing.strikes;
  timing.strikes.clear();
  const auto& counts = timing.landings;
  const auto near = [&](int place) {
    int sum = 0;
    for (int i = std::max(0, place - kNear); i <= std::min(kPlaces, place + kNear); ++i) sum += counts[i];
    return sum;
  };
  // A blow lands at the same place of its clip whenever the clip gets that far; a blow of another figure
  // now and then anywhere. A just guard cuts many a clip short, so a later blow of it lands less often.
  const int often = std::max(1, timing.plays / 8);
  for (int place = 0; place <= kPlaces; ++place) {
    const int here = near(place);
    if (here < often) continue;
    bool isPeak = true;
    for (int other = std::max(0, place - kNear); other <= std::min(kPlaces, place + kNear); ++other) {
      if (other != place && (other < place ? near(other) >= here : near(other) > here)) isPeak = false;
    }
    if (!isPeak) continue;
    float sum = 0;
    for (int i = std::max(0, place - kNear); i <= std::min(kPlaces, place + kNear); ++i) {
      sum += static_cast<float>(i * counts[i]);
    }
    timing.strikes.push_back(sum / static_cast<float>(here * kPlaces));
  }
  return timing.strikes;
}

std::vector<Bot::Blow> Bot::Foresee(const View& view) {
  std::vector<Blow> blows;
  for (const Figure& figure : view.figures) {
    const Watch& watch = _watched.at(figure.id);
    if (watch.rate <= 0) continue;
    for (const float strike : StrikesOf(_timings[{figure.look, figure.clip}])) {
      if (strike <= figure.progress) continue;
      const int place = static_cast<int>(std::lround(strike * kPlaces));
      blows.push_back({{figure.id, watch.play * (kPlaces + 1) + place},
                       (strike - figure.progress) / watch.rate,
                       watch.alert});
    }
  }
  for (const Shot& shot : view.shots) {
    const Flight& flight = _flights.at(shot.id);
    const float speed = Length(flight.velocity);
    if (speed <= 0) continue;
    const auto landing = _landings.find(flight.look);
    const Vec2 ahead = (landing == _landings.end() ? view.gunner : landing->second.first) - flight.at;
    if (ahead.x * flight.velocity.x + ahead.y * flight.velocity.y <= 0) continue;
    blows.push_back({{shot.id, 0}, Length(ahead) / speed, flight.since});
  }
  return blows;
}

}  // namespace vorne::playtest
