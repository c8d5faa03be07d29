#pragma once

#include <string>

#include "engine/platform/Clock.h"

namespace vorne::ZQ {

/// The wall clock as seconds since 1970, with an offset that a developer can set.
class ZQTimeHelper {
 public:
  enum class DateKind { Utc, Local };

  static constexpr DateTime originDateTime{};
  static inline double customInterval = 0;

  static double currentTimestamp();
  static DateTime currentDateTime() { return ConvertFromUnixTimestamp(currentTimestamp()); }
  static std::chrono::minutes LocalOffset();

  static DateTime ConvertFromUnixTimestamp(double seconds);
  /// Takes the date's clock value as it stands: a local time is not turned into UTC first.
  static double ConvertToUnixTimestamp(const DateTime& date);
  /// Makes `timestamp` the present. 0 goes back to the real clock.
  static void SetCustomTimestamp(double timestamp);
  /// Finds "2024-3-9 21:05:00", or else "2024-3-9", anywhere in the text.
  static bool ConvertFromString(DateTime& date, const std::string& text, DateKind kind = DateKind::Utc);
};

}  // namespace vorne::ZQ
