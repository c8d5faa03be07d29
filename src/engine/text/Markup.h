#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vorne {

/// A character, and what the tags around it say.
struct StyledChar {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool italic = false;
};

/// Reads <color=#rrggbb>, <color=red>, <size=20> and <i>, which may nest. Anything else is plain text.
std::vector<StyledChar> ParseMarkup(std::string_view text);

}  // namespace vorne
