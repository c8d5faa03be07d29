#pragma once

#include <filesystem>

#include "app/Options.h"

namespace vorne {

/// Opens the baked assets and reads what the game cannot start without, so that a missing or broken file
/// throws now, with its name, and not in the middle of a fight. Needs the platform.
void OpenAssets(const std::filesystem::path& folder);

/// Opens the window and plays until the player quits. Throws one line if it gets no window; returns false if
/// the game stayed on its launch screen with an error.
bool RunGame(const Options& options);

}  // namespace vorne
