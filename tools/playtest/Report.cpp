/*
 * Builds one JSON object as text, member by member, and reads this process's memory figures from
 * the system. A report starts with its tally, and the Add methods return the report so that calls
 * can be chained.
 */
#include "playtest/Report.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vorne::playtest {
namespace {

double MemoryFigure(std::string_view name) {
  constexpr double kKilobytesInMegabyte = 1024;
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  // A line such as "VmRSS: 20480 kB" is read word by word, and the number after the name gives
  // 20480 / 1024 = 20. A name that is not found gives 0.
  for (std::string word; status >> word;) {
    if (word == name) status >> kilobytes;
  }
  return kilobytes / kKilobytesInMegabyte;
}

}  // namespace

double ResidentMegabytes() { return MemoryFigure("VmRSS:"); }
double PeakResidentMegabytes() { return MemoryFigure("VmHWM:"); }

Report::Report(const Tally& tally) { Add("errors", tally.errors).Add("stalls", tally.stalls); }

Report& Report::Add(std::string_view key, double number) {
  constexpr double kThousandths = 1000;
  // Rounds to three decimals, so 0.33333 is written as 0.333.
  return AddJson(key, fmt::format("{}", std::round(number * kThousandths) / kThousandths));
}

Report& Report::AddFlag(std::string_view key, bool flag) { return AddJson(key, flag ? "true" : "false"); }

Report& Report::AddText(std::string_view key, std::string_view text) {
  return AddJson(key, nlohmann::json(text).dump());
}

Report& Report::AddJson(std::string_view key, std::string_view json) {
  // Keys go in as they stand, so they must need no escaping; AddText escapes its value.
  _members += fmt::format("{}\"{}\": {}", _members.empty() ? "" : ", ", key, json);
  return *this;
}

void Report::Print() const {
  fmt::print("{{{}}}\n", _members);
  // Flushed so that a program reading through a pipe gets the line at once.
  std::fflush(stdout);
}

}  // namespace vorne::playtest
