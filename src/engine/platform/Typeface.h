#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorne {

/// How much of each pixel a glyph covers, cut to its ink.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen to the bitmap's top left corner; y points up.
  int left = 0;
  int top = 0;
  /// Rows from the top.
  std::vector<std::uint8_t> coverage;
};

/// One font file. It is never hinted, so text keeps its proportions at every size.
class Typeface {
 public:
  /// Throws with the file's name if it is missing or no font.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  bool Has(char32_t code) const;
  /// As fractions of the text's size.
  float Advance(char32_t code);
  float Kerning(char32_t first, char32_t second);

  /// With an `outline`, the glyph's contour drawn that many pixels thick to either side.
  GlyphBitmap Render(char32_t code, int pixelSize, int outline);

 private:
  struct Font;

  /// How far the pen moves over the text.
  float Measure(const std::u32string& text);

  std::string _bytes;
  std::unique_ptr<Font> _measuring;
  std::unique_ptr<Font> _rendering;
  std::map<std::u32string, float> _measured;
};

}  // namespace vorne
