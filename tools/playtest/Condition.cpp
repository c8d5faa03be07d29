/*
 * Reads a condition off a journey's line and returns it as two closures, one that tests it and one
 * that describes what is there instead. Three words test a node; anything else names a probe,
 * whose text is compared with the wanted value. The closures look at the game afresh on each call,
 * so a waiting action can ask the same Condition again and again.
 */
#include "playtest/Condition.h"

#include "engine/ui/PointerRouter.h"
#include "playtest/Probes.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

using Text = const std::string&;
using Comparison = bool (*)(Text read, Text wanted);

/// Numbers are ordered as numbers; texts are only ever equal or not.
std::partial_ordering Order(Text read, Text wanted) {
  // Both sides must be numbers to be compared as such: 10 is then greater than 9, though as text
  // it would sort before it. Unequal texts are unordered, which makes `!=` true and the other
  // comparisons through Order false.
  const auto left = ParseExactly<double>(read);
  const auto right = ParseExactly<double>(wanted);
  if (left && right) return *left <=> *right;
  return read == wanted ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

constexpr std::pair<std::string_view, Comparison> kOperators[] = {
    {"==", [](Text read, Text wanted) { return Order(read, wanted) == 0; }},
    {"!=", [](Text read, Text wanted) { return Order(read, wanted) != 0; }},
    {"<", [](Text read, Text wanted) { return Order(read, wanted) < 0; }},
    {"<=", [](Text read, Text wanted) { return Order(read, wanted) <= 0; }},
    {">", [](Text read, Text wanted) { return Order(read, wanted) > 0; }},
    {">=", [](Text read, Text wanted) { return Order(read, wanted) >= 0; }},
    {"contains", [](Text read, Text wanted) { return read.find(wanted) != std::string::npos; }},
};

Comparison ReadOperator(Words& words) {
  for (const auto& [name, comparison] : kOperators)
    if (words.Accept(name)) return comparison;
  // A missing operator means equality, so `==` has to stay the first row.
  return kOperators[0].second;
}

std::string StateOf(Text path) {
  const Node* node = FindVisible(path);
  if (!node) return "it is not visible";
  // Names whatever takes the press, which explains why a visible node may not be reachable.
  const PointerTarget* top = TargetAt(CentreOf(*node));
  return node->Path() + " is visible, and a press on it goes to " + (top ? top->node().Path() : "nothing");
}

Condition AboutNode(Words& words, bool (*test)(const Node* found)) {
  const std::string path = words.Take("the node");
  return {[=](Driver&) { return test(FindVisible(path)); }, [=](Driver&) { return StateOf(path); }};
}

}  // namespace

Condition ReadCondition(Words& words) {
  if (words.Accept("visible")) return AboutNode(words, [](const Node* found) { return found != nullptr; });
  if (words.Accept("hidden")) return AboutNode(words, [](const Node* found) { return found == nullptr; });
  if (words.Accept("reachable"))
    return AboutNode(words, [](const Node* found) { return found && IsReachable(*found); });

  const Probe& probe = ProbeNamed(words.Take("the condition"));
  const std::string argument = probe.argument.empty() ? "" : words.Take(probe.argument);
  const Comparison compare = ReadOperator(words);
  const std::string wanted = words.Take("the value");
  return {[=](Driver& driver) {
            const auto read = probe.read(driver, argument).text;
            // With nothing to read the condition fails, even for `!=`.
            return read && compare(*read, wanted);
          },
          [=](Driver& driver) {
            const auto read = probe.read(driver, argument).text;
            return read ? "it is \"" + *read + "\"" : "there is nothing to read";
          }};
}

}  // namespace vorne::playtest
