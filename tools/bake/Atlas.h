#pragma once

#include <filesystem>
#include <vector>

#include "bake/Drawing.h"

namespace vorne::bake {

/// Packs the pieces on one texture and writes `<base>.png` and `<base>.json`. Returns the texture's bytes.
std::size_t WriteAtlas(const std::vector<Piece>& pieces, bool resident, bool firstSkin,
                       const std::filesystem::path& base);

}  // namespace vorne::bake
