#include "foundation/utility/ZQTimeHelper.h"

#include <fmt/format.h>

#include <regex>

#include "engine/platform/Platform.h"
#include "foundation/utility/Numbers.h"
#include "foundation/utility/ZQDebug.h"

namespace vorne::ZQ {
namespace {

DateTime Now() { return Platform::Get().WallClock().Now(); }

double RealTimestamp() { return static_cast<double>(Now().utc.time_since_epoch().count()); }

}  // namespace

double ZQTimeHelper::currentTimestamp() { return RealTimestamp() + customInterval; }

std::chrono::minutes ZQTimeHelper::LocalOffset() { return Now().offset; }

DateTime ZQTimeHelper::ConvertFromUnixTimestamp(double seconds) {
  return originDateTime + std::chrono::floor<std::chrono::seconds>(std::chrono::duration<double>(seconds));
}

double ZQTimeHelper::ConvertToUnixTimestamp(const DateTime& date) {
  return static_cast<double>(date.Local().time_since_epoch().count());
}

void ZQTimeHelper::SetCustomTimestamp(double timestamp) {
  customInterval = timestamp == 0 ? 0 : timestamp - RealTimestamp();
  if (timestamp != 0)
    ZQDebug::CoreLog(fmt::format("ZQTimeHelper.SetCustomTimestamp : customInterval >> {}", customInterval));
}

bool ZQTimeHelper::ConvertFromString(DateTime& date, const std::string& text, DateKind kind) {
  static const std::regex kDateAndTime(R"((\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+))");
  static const std::regex kDate(R"((\d+)-(\d+)-(\d+))");
  std::smatch match;
  if (!std::regex_search(text, match, kDateAndTime) && !std::regex_search(text, match, kDate)) return false;

  const auto field = [&match](int number) { return ParseWhole(match.str(number)).value_or(0); };
  const auto reading = DateTime::Parse(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", field(1), field(2),
                                                   field(3), field(4), field(5), field(6)));
  if (!reading) return false;
  const std::chrono::minutes offset = kind == DateKind::Local ? LocalOffset() : std::chrono::minutes(0);
  date = {reading->utc - offset, offset};
  return true;
}

}  // namespace vorne::ZQ
