#pragma once

#include <filesystem>

namespace vorne::bake {

/// Cuts the system's Noto Serif fonts down to what the game's texts need, into `out`/fonts.
void BakeFonts(const std::filesystem::path& assets, const std::filesystem::path& out);

}  // namespace vorne::bake
