#pragma once

#include <string>

#include "engine/core/Math.h"
#include "foundation/text/LocalText.h"

namespace vorne {

/// By theme.
inline constexpr Color kStageNameColors[] = {Color::Bytes(217, 219, 184), Color::Bytes(11, 195, 46),
                                             Color::Bytes(52, 139, 236), Color::Bytes(128, 59, 251),
                                             Color::Bytes(203, 0, 0)};

/// Waves count from 0.
inline KeyedText StageName(int wave) { return LocalText(FormatText("TEXT_STAGE{0}_NAME", wave + 1)); }

}  // namespace vorne
