#include "playtest/bots/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "interface/tutorial/TutorialStep.h"
#include "playtest/Driver.h"

namespace vorne::playtest {
namespace {

constexpr Skill kSkills[] = {{"idle", false},
                             {"firer"},
                             {"novice", true, 0.5f, 0.15f, 0.35f},
                             {"average", true, 0.8f, 0.09f, 0.28f},
                             {"expert", true, 1, 0.03f, 0.2f}};

/// How long it takes to notice that a press came to nothing and to press again.
constexpr double kRetrySeconds = 0.25;
/// A thumb stays down this long after the blow that it guarded.
constexpr double kFollowThroughSeconds = 0.08;
/// What it takes the just guard's window to be before it has learnt better: "at the last instant".
constexpr float kFirstGuessWindow = 0.15f;
/// After a just guard the counter runs for a while, and every guard in it is a plain one whatever its timing.
constexpr double kCounterSeconds = 1.5;
/// Looks further apart than this are not one stretch of play: a pause, a jump or a boss's entrance came
/// between.
constexpr double kLongestGlance = 2.5 * kStepSeconds;

// A clip's blows are learnt on a grid of this many places, and a landing counts for the places this near it.
constexpr int kPlaces = 200;
constexpr int kNear = 4;

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

const Skill& SkillNamed(std::string_view name) {
  std::string names;
  for (const Skill& skill : kSkills) {
    if (skill.name == name) return skill;
    (names += ' ') += skill.name;
  }
  throw std::runtime_error("there is no bot " + std::string(name) + "; there are:" + names);
}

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
  _plans.clear();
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
    _plans.clear();
  }
  const auto track = [&](bool before, bool now, double& since) {
    if (before != now) since = view.seconds;
  };
  track(_held.fire, hands.fire, _fireSince);
  track(_held.guard, hands.guard, _guardSince);
  track(_held.skill, hands.skill, _skillSince);
  _held = hands;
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
    hands.guard = !_held.guard || view.gunnerClip == "Guard" || keepsTapping;
  } else if (lesson == kJustGuard && view.lessonFirstTry) {
    hands.guard = Guard(view, SkillNamed("expert"));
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

float Bot::Normal() {
  // Twelve uniform draws add up to very nearly a normal one.
  float sum = 0;
  for (int i = 0; i < 12; ++i) sum += _random.Float(-0.5f, 0.5f);
  return sum;
}

Bot::Plan Bot::PlanFor(const Skill& skill, double seen) {
  if (_random.Float() >= skill.guards) return {};
  const float window = _earlyLead ? (_justLead + *_earlyLead) / 2 : std::max(_justLead, kFirstGuessWindow);
  const float lead = window / 2 + Normal() * skill.sigma;
  const float reaction = std::max(0.6f, 1 + Normal() / 5) * skill.reaction;
  return {lead, seen + reaction};
}

bool Bot::Guard(const View& view, const Skill& skill) {
  const double now = view.seconds;
  for (const Blow& blow : Foresee(view)) {
    const auto known = _plans.find(blow.id);
    Plan& plan = known == _plans.end() ? _plans[blow.id] = PlanFor(skill, blow.seen) : known->second;
    // A thumb that is still down for an earlier blow stays down for this one too.
    if (!plan.pressed && plan.lead && blow.in - kStepSeconds <= *plan.lead && now >= plan.ready) {
      plan.pressed = true;
    }
    if (plan.pressed) _guardUntil = now + kFollowThroughSeconds;
  }
  std::erase_if(_plans, [&](const auto& entry) {
    return !_watched.contains(entry.first.first) && !_flights.contains(entry.first.first);
  });
  return now < _guardUntil;
}

void Bot::Learn(const View& view) {
  const double now = view.seconds;
  const double glance = _watched.empty() && _flights.empty() ? 0 : now - _lastLook;
  const bool steady = glance > 0 && glance < kLongestGlance;
  _lastLook = now;

  // How its own guard went tells it how wide the just guard is.
  if (_held.guard && view.heard != Heard::Nothing) {
    const auto lead = static_cast<float>(now - kStepSeconds - _guardSince);
    if (view.heard == Heard::JustGuard) {
      _justLead = std::max(_justLead, lead);
      _lastJustGuard = now;
    } else if (view.heard == Heard::Guard && now - _lastJustGuard > kCounterSeconds && lead > _justLead) {
      _earlyLead = std::min(_earlyLead.value_or(lead), lead);
    }
  }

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
      if (rate > 0) watch.rate = rate;
      if (view.heard != Heard::Nothing && !shotStruck) {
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
