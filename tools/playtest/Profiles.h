#pragma once

#include "foundation/utility/TableList.h"
#include "playtest/Setup.h"

namespace vorne::playtest {

/// Puts the setup's profile, saved values and preferences into the platform's save folder.
void WriteProfile(const Setup& setup);

/// The row of that name in the loaded save sheets, or null.
TableRow* SavedRow(std::string_view name);

}  // namespace vorne::playtest
