#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vorne {

/// A moment, with the offset from UTC of the place where it was taken. Moments compare and subtract as
/// instants, whatever their offsets.
struct DateTime {
  std::chrono::sys_seconds utc{};
  std::chrono::minutes offset{};

  /// Reads "2024-03-09T21:05:00+09:00". "Z" may stand for the offset; a fraction of a second is dropped.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The form that Parse reads.
  std::string ToString() const;

  /// What a clock on the wall there showed.
  std::chrono::local_seconds Local() const {
    return std::chrono::local_seconds(utc.time_since_epoch() + offset);
  }
  std::chrono::local_days LocalDate() const { return std::chrono::floor<std::chrono::days>(Local()); }

  DateTime operator+(std::chrono::seconds span) const { return {utc + span, offset}; }
  std::chrono::seconds operator-(const DateTime& other) const { return utc - other.utc; }
  bool operator==(const DateTime& other) const { return utc == other.utc; }
  auto operator<=>(const DateTime& other) const { return utc <=> other.utc; }
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime now) : _now(now) {}
  /// Throws unless DateTime::Parse can read `now`.
  explicit ManualClock(std::string_view now = "2024-03-09T12:00:00+00:00")
      : _now(DateTime::Parse(now).value()) {}

  DateTime Now() const override { return _now; }
  void Set(DateTime now) { _now = now; }
  void Advance(std::chrono::seconds span) { _now = _now + span; }

 private:
  DateTime _now;
};

}  // namespace vorne
