#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace vorne::ZQ {

/// Two log channels with a time prefix, both silent until a developer switches them on.
class ZQDebug {
 public:
  static inline bool isCoreDebug = false;
  static inline bool isDebug = false;

  static void Log(std::string_view message) { Write(isDebug, Level::Info, message); }
  static void LogWarning(std::string_view message) { Write(isDebug, Level::Warning, message); }
  static void LogError(std::string_view message) { Write(isDebug, Level::Error, message); }
  static void LogException(const std::exception& error) { Write(isDebug, Level::Exception, error.what()); }

  static void CoreLog(std::string_view message) { Write(isCoreDebug, Level::Info, message); }
  static void CoreLogWarning(std::string_view message) { Write(isCoreDebug, Level::Warning, message); }
  static void CoreLogError(std::string_view message) { Write(isCoreDebug, Level::Error, message); }
  static void CoreLogException(const std::exception& error) {
    Write(isCoreDebug, Level::Exception, error.what());
  }

  /// The time in UTC and on the local clock: "12:00:00U(21:00:00L) => ".
  static std::string GetFrontText();

 private:
  enum class Level { Info, Warning, Error, Exception };

  static void Write(bool enabled, Level level, std::string_view message);
};

}  // namespace vorne::ZQ
