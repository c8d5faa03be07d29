#include "engine/platform/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace vorne {
namespace {

using namespace std::chrono;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// In `shape`, a 9 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char c, char s) { return s == '9' ? IsDigit(c) : c == s; });
}

unsigned NumberAt(std::string_view text, size_t start, size_t length = 2) {
  unsigned number = 0;
  std::from_chars(text.data() + start, text.data() + start + length, number);
  return number;
}

std::optional<minutes> ParseOffset(std::string_view text) {
  if (text == "Z") return minutes(0);
  if (!HasShape(text, "+99:99") && !HasShape(text, "-99:99")) return std::nullopt;
  if (NumberAt(text, 1) > 23 || NumberAt(text, 4) > 59) return std::nullopt;
  const minutes size = hours(NumberAt(text, 1)) + minutes(NumberAt(text, 4));
  return text[0] == '-' ? -size : size;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "9999-99-99T99:99:99";
  if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;
  const year_month_day date(year(static_cast<int>(NumberAt(text, 0, 4))), month(NumberAt(text, 5)),
                            day(NumberAt(text, 8)));
  const hours hour(NumberAt(text, 11));
  const minutes minute(NumberAt(text, 14));
  const seconds second(NumberAt(text, 17));
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;

  text.remove_prefix(kShape.size());
  if (text.starts_with('.'))
    text.remove_prefix(std::min(text.find_first_not_of("0123456789", 1), text.size()));
  const auto offset = ParseOffset(text);
  if (!offset) return std::nullopt;
  return DateTime{sys_days(date) + hour + minute + second - *offset, *offset};
}

std::string DateTime::ToString() const {
  const year_month_day date(LocalDate());
  const hh_mm_ss time(Local() - LocalDate());
  const hh_mm_ss zone(offset);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count(),
                     zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

DateTime SystemClock::Now() const {
  const auto now = floor<seconds>(system_clock::now());
  const std::time_t stamp = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&stamp, &local);
  return {now, duration_cast<minutes>(seconds(local.tm_gmtoff))};
}

}  // namespace vorne
