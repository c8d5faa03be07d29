#include "foundation/utility/ZQDebug.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/utility/ZQTimeHelper.h"

namespace vorne::ZQ {
namespace {

std::string TimeOfDay(const DateTime& moment) {
  const std::chrono::hh_mm_ss time(moment.Local() - moment.LocalDate());
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace

std::string ZQDebug::GetFrontText() {
  const DateTime now = ZQTimeHelper::currentDateTime();
  return fmt::format("{}U({}L) => ", TimeOfDay(now), TimeOfDay({now.utc, ZQTimeHelper::LocalOffset()}));
}

void ZQDebug::Write(bool enabled, Level level, std::string_view message) {
  if (!enabled) return;
  switch (level) {
    case Level::Info: vorne::Log::Info(fmt::format("{}{}", GetFrontText(), message)); break;
    case Level::Warning: vorne::Log::Warning(fmt::format("{}{}", GetFrontText(), message)); break;
    case Level::Error: vorne::Log::Error(fmt::format("{}{}", GetFrontText(), message)); break;
    case Level::Exception: vorne::Log::Error(message); break;
  }
}

}  // namespace vorne::ZQ
