#pragma once

#include <filesystem>

namespace vorne::bake {

/// Renders the recipes in `assets`/sounds that have changed, and writes the pack of all clips and the sound
/// list to `out`/sounds. Throws std::runtime_error, naming the file and the cause, on a faulty recipe or on a
/// clip that comes out silent or clipped. The formats are described in docs/sound.md.
void BakeSounds(const std::filesystem::path& assets, const std::filesystem::path& out);

}  // namespace vorne::bake
