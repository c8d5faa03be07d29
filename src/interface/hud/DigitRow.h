#pragma once

#include <span>

namespace vorne {

class Image;
struct Sprite;

/// Writes a number with pictures of the ten digits. Slot 0 takes the units and sits at `unitsX`; the others
/// follow leftward, each overlapping the last a little, and those left over are hidden. Anything below 1
/// shows as 0.
void ShowDigits(int number, std::span<Image* const> slots, std::span<const Sprite* const> glyphs,
                float unitsX);

}  // namespace vorne
