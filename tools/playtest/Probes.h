#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace vorne::playtest {

class Driver;

/// What a probe reads, as text. There is none while the thing it looks at does not exist.
struct Reading {
  Reading(std::nullopt_t) {}
  Reading(std::string value) : text(std::move(value)) {}
  Reading(const char* value) : text(value) {}
  Reading(std::same_as<bool> auto value) : text(value ? "true" : "false") {}
  Reading(double value);

  std::optional<std::string> text;
};

/// A named look at the game, for a journey to compare with a value. Probes only read.
struct Probe {
  std::string_view name;
  /// What the word after its name stands for; empty if it takes none.
  std::string_view argument;
  Reading (*read)(Driver& driver, const std::string& argument);
};

/// Throws, listing the names, if there is no such probe.
const Probe& ProbeNamed(std::string_view name);

}  // namespace vorne::playtest
