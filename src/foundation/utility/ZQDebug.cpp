#include "foundation/utility/ZQDebug.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/text/LocalText.h"
#include "foundation/utility/ZQTimeHelper.h"

namespace vorne::ZQ {
namespace {

auto TimeOfDay(const DateTime& moment) { return std::chrono::hh_mm_ss(moment.Local() - moment.LocalDate()); }

}  // namespace

std::string ZQDebug::GetFrontText() {
  const DateTime now = ZQTimeHelper::currentDateTime();
  const auto utc = TimeOfDay(now);
  const auto local = TimeOfDay({now.utc, ZQTimeHelper::LocalOffset()});
  return FormatText("{0:00}:{1:00}:{2:00}U({3:00}:{4:00}:{5:00}L) => ", utc.hours().count(),
                    utc.minutes().count(), utc.seconds().count(), local.hours().count(),
                    local.minutes().count(), local.seconds().count());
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
