/*
 * Turns one line of a journey into an Action, a closure that is run later on a Trip. ReadAction
 * finds the verb in kVerbs and lets its reader take the remaining words, so a malformed line
 * throws while it is read, and a failure in play throws when the action runs. Places are looked up
 * only at that later moment. What has to last from one action to the next, such as held fingers
 * and bots, lives in the Trip.
 */
#include "playtest/Actions.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "playtest/checks/Checks.h"

#include "playtest/Condition.h"
#include "playtest/Driver.h"
#include "playtest/Probes.h"
#include "playtest/Sight.h"
#include "playtest/Staging.h"
#include "playtest/bots/Autopilot.h"

namespace vorne::playtest {
namespace {

constexpr double kDefaultPatience = 30;
constexpr double kDefaultDragSeconds = 0.3;
constexpr double kRepeatSeconds = 0.25;
constexpr double kSecondsPerHour = 3600;

// Gives nothing unless there is a number on both sides of the first comma, which tells Locate to
// take the text for a node's path. "120,40" becomes the point (120, 40).
std::optional<Vec2> TryParsePoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseExactly<float>(text.substr(0, comma));
  const auto y = ParseExactly<float>(text.substr(comma + 1));
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// A place is a point or the path of a node.
Vec2 Locate(const Trip& trip, const std::string& place) {
  const auto point = TryParsePoint(place);
  return point ? *point : trip.driver.PlaceOf(place);
}

double OptionalNumber(Words& words, std::string_view keyword, double fallback) {
  return words.Accept(keyword) ? Parse<double>(words.Take("the number")) : fallback;
}

Key ReadKey(Words& words) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"Escape", Key::Escape}, {"A", Key::A}, {"D", Key::D}, {"K", Key::K}, {"Z", Key::Z}};
  for (const auto& [name, key] : kKeys)
    if (words.Accept(name)) return key;
  throw std::runtime_error("the keys are Escape, A, D, K and Z");
}

/// Reads a condition and its `within`. The action waits for it, doing `meanwhile` a few times a second.
Action ReadUntil(Words& words, Action meanwhile = {}) {
  const Condition condition = ReadCondition(words);
  const double limit = OptionalNumber(words, "within", kDefaultPatience);
  return [=](Trip& trip) {
    const auto done = [&] { return condition.holds(trip.driver); };
    // The condition is tested before anything is done, so if it already holds, `meanwhile` never
    // runs and no time passes.
    for (const double end = trip.driver.Seconds() + limit; !done();) {
      const double left = end - trip.driver.Seconds();
      // This also keeps the loop from hanging: WaitUntil rounds to whole steps, so with less than
      // half a step left it would take none, and the time would stand still.
      if (left < kStepSeconds)
        throw Stall(fmt::format("after {} seconds {}", limit, condition.actual(trip.driver)));
      if (meanwhile) meanwhile(trip);
      // Returns as soon as the condition holds, and otherwise after a quarter of a second at most,
      // when `meanwhile` gets its next turn.
      trip.driver.WaitUntil(done, std::min(left, kRepeatSeconds));
    }
  };
}

Action ReadTap(Words& words) {
  const std::string place = words.Take("the place");
  // A plain tap throws if its node is not visible.
  if (!words.Accept("until")) return [=](Trip& trip) { trip.driver.Tap(Locate(trip, place)); };
  return ReadUntil(words, [=](Trip& trip) {
    // With `until`, a node that is not visible yet is passed over and tried again on the next
    // round. A point is tapped each time.
    if (TryParsePoint(place) || FindVisible(place)) trip.driver.Tap(Locate(trip, place));
  });
}

Action ReadHold(Words& words) {
  const std::string place = words.Take("the place");
  const auto pressure = static_cast<float>(OptionalNumber(words, "pressure", 1));
  return [=](Trip& trip) {
    // Holding the same place again lifts the earlier finger first; its number is about to be
    // overwritten, and `release` could no longer find it. For a new place the map makes a 0, and
    // Release ignores a finger that is not down.
    trip.driver.Release(trip.held[place]);
    trip.held[place] = trip.driver.Press(Locate(trip, place), pressure);
    trip.driver.Step();
  };
}

Action ReadRelease(Words& words) {
  const std::string place = words.Empty() ? "" : words.Take("the place");
  return [=](Trip& trip) {
    if (place.empty())
      trip.driver.ReleaseAll();
    else if (const auto finger = trip.held.extract(place))
      trip.driver.Release(finger.mapped());
    else
      throw std::runtime_error("nothing holds " + place);
    trip.driver.Step();
  };
}

Action ReadDrag(Words& words) {
  const std::string from = words.Take("the place");
  const bool relative = words.Accept("by");
  if (!relative && !words.Accept("to")) throw std::runtime_error("a drag goes `to` a place or `by` X,Y");
  const std::string to = words.Take("where to");
  const double seconds = OptionalNumber(words, "in", kDefaultDragSeconds);
  return [=](Trip& trip) {
    const Vec2 start = Locate(trip, from);
    // With `by`, the second point is an offset: from 100,200 by 30,-10 ends at 130,190. With `to`,
    // it stands for itself and may also be a node's path.
    trip.driver.Drag(start, Locate(trip, to) + (relative ? start : Vec2(0)), seconds);
  };
}

Action ReadWheel(Words& words) {
  const std::string place = words.Take("the place");
  const auto notches = Parse<float>(words.Take("the number of notches"));
  return [=](Trip& trip) {
    trip.driver.TurnWheel(Locate(trip, place), notches);
    trip.driver.Step();
  };
}

Action ReadKeyAction(Words& words) {
  const Key key = ReadKey(words);
  const bool down = words.Accept("down");
  // A key that is put `down` stays down until a later line says `up`. With neither word the key is
  // pressed and let go, with a step after each.
  if (!down && !words.Accept("up")) return [=](Trip& trip) { trip.driver.TapKey(key); };
  return [=](Trip& trip) {
    trip.driver.SetKey(key, down);
    trip.driver.Step();
  };
}

Action ReadFocus(Words& words) {
  return [focused = ParseSwitch(words.Take("on or off"))](Trip& trip) {
    trip.driver.SetFocus(focused);
    trip.driver.Step();
  };
}

Action ReadWait(Words& words) {
  if (words.Accept("until")) return ReadUntil(words);
  return [seconds = Parse<double>(words.Take("the time"))](Trip& trip) { trip.driver.Wait(seconds); };
}

Action ReadBot(Words& words) {
  const Skill& skill = SkillNamed(words.Take("the bot"));
  if (!words.Accept("until")) throw std::runtime_error("a bot plays `until` something");
  const Condition condition = ReadCondition(words);
  const double limit = OptionalNumber(words, "within", kDefaultPatience);
  // The skill is captured by reference, so what SkillNamed returns has to outlive the action.
  return [=, &skill](Trip& trip) {
    // The bot is made the first time that a skill is named. Later lines with the same skill go on
    // with that bot, and the step count passed here then has no effect.
    Bot& bot =
        trip.bots.try_emplace(skill.name, trip.driver, skill, trip.driver.world().StepCount()).first->second;
    Autopilot pilot(trip.driver, bot);
    pilot.PlayUntil([&] { return condition.holds(trip.driver); }, limit, "the bot's goal");
  };
}

Action ReadExpect(Words& words) {
  return [condition = ReadCondition(words)](Trip& trip) {
    if (!condition.holds(trip.driver)) throw std::runtime_error(condition.actual(trip.driver));
  };
}

Action ReadClock(Words& words) {
  // Rounded to whole seconds: 1.5 hours make 5400. The action moves the clock alone and takes no
  // step of the world.
  const std::chrono::seconds span(std::lround(Parse<double>(words.Take("the hours")) * kSecondsPerHour));
  return [=](Trip& trip) { trip.driver.clock().Advance(span); };
}

Action ReadRelaunch(Words&) {
  return [](Trip& trip) { trip.driver.Relaunch(); };
}

/// Holds each visible text to how its language breaks lines, and writes it down where it is asked for.
void ReadLabels(const Trip& trip, const std::string& picture) {
  const std::string& column = Data()._languageKey();
  for (const Label* label : VisibleLabels()) {
    if (label->text().empty()) continue;
    const std::vector<std::string> lines = LinesOf(*label);
    // Faults are logged and not thrown, so the journey goes on; the driver adds logged errors to
    // its tally.
    for (const std::string& fault : LineFaultsOf(*label))
      Log::Error(fmt::format("{}: {} \"{}\" {}", picture, label->node().Path(), label->text(), fault));
    for (const std::string& fault : DrawnNumberFaults(*label, column))
      Log::Error(fmt::format("{}: {} \"{}\" {}", picture, label->node().Path(), label->text(), fault));
    // The faults above are reported even when no one wants the records.
    if (!trip.labels) continue;
    // A label without a text key gets a null key. The ordered JSON keeps the fields in the order
    // given here, and dump() without an indent keeps each record on one line.
    const nlohmann::ordered_json record{
        {"picture", picture},
        {"key",
         label->textKey().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(label->textKey())},
        {"language", column},
        {"text", label->text()},
        {"lines", lines}};
    *trip.labels << record.dump() << '\n';
  }
}

Action ReadScreenshot(Words& words) {
  return [name = words.Take("the picture's name")](Trip& trip) {
    trip.driver.Screenshot(trip.pictureFolder / (name + ".png"));
    ++trip.pictures;
    for (const std::string& label : IllegibleLabels()) Log::Error(name + ": cannot read " + label);
    ReadLabels(trip, name + ".png");
  };
}

Action ReadPrint(Words& words) {
  const Probe& probe = ProbeNamed(words.Take("the probe"));
  const std::string argument = probe.argument.empty() ? "" : words.Take(probe.argument);
  return [=](Trip& trip) {
    fmt::print(stderr, "{:.2f} s: {} {} = {}\n", trip.driver.Seconds(), probe.name, argument,
               probe.read(trip.driver, argument).text.value_or("(nothing)"));
  };
}

Action ReadTree(Words& words) {
  return [path = words.Empty() ? "" : words.Take("the node")](Trip& trip) {
    // Without a path the whole world is described. A named node that is not visible only prints a
    // message, and the journey goes on.
    const Node* top = path.empty() ? &trip.driver.world().root() : FindVisible(path);
    fmt::print(stderr, "{}", top ? DescribeTree(*top) : "no " + path + " is visible\n");
  };
}

// A reader is reached only through its row here.
constexpr std::pair<std::string_view, Action (*)(Words&)> kVerbs[] = {
    {"tap", ReadTap},     {"hold", ReadHold},         {"release", ReadRelease},
    {"drag", ReadDrag},   {"wheel", ReadWheel},       {"key", ReadKeyAction},
    {"focus", ReadFocus}, {"wait", ReadWait},         {"expect", ReadExpect},
    {"clock", ReadClock}, {"relaunch", ReadRelaunch}, {"screenshot", ReadScreenshot},
    {"print", ReadPrint}, {"tree", ReadTree},         {"stage", ReadStage},
    {"bot", ReadBot}};

}  // namespace

Action ReadAction(Words& words) {
  const std::string verb = words.Take("the action");
  // The verb has to match a name in full. The reader gets the words that follow it, as the verb
  // has been taken off.
  for (const auto& [name, read] : kVerbs)
    if (verb == name) return read(words);
  throw std::runtime_error("there is no action " + verb + " (settings come before the first action)");
}

}  // namespace vorne::playtest
