#pragma once

#include <filesystem>

namespace vorne::bake {

/// Renders the drawings that have changed to `out`/art, copies the rigs and effects, and checks that every
/// name in those exists.
void BakeArt(const std::filesystem::path& assets, const std::filesystem::path& out);

/// Makes `out`/`folder` hold the same files as `assets`/`folder`.
void CopyFolder(const std::filesystem::path& assets, const std::filesystem::path& out, const char* folder);

}  // namespace vorne::bake
