#pragma once

namespace vorne {

class Typeface;

/// The baked fonts, each read on first use and kept for the life of the process.
namespace Fonts {

/// Reads those of the system's language now. Throws, naming the file, if one is missing or broken.
void LoadAll();

/// The face that draws a character. Chinese and Japanese characters take the form of the system's language.
/// Where no face has it, the Latin face draws a box.
Typeface& FaceFor(char32_t code, bool bold);

bool Covers(char32_t code);

}  // namespace Fonts

}  // namespace vorne
