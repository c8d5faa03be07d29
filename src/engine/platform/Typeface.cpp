/*
 * Loads a font file's bytes once and opens two SDL_ttf fonts on them: one stays at the measuring
 * size, the other changes size and outline with each render. Advances and kerning both come from
 * text widths that are measured once and then remembered. Rendering draws one glyph, cuts it to
 * its ink and places it relative to the pen.
 */
#include "engine/platform/Typeface.h"

#include <SDL_ttf.h>

#include "engine/platform/Files.h"
#include "engine/platform/SdlSupport.h"
#include "engine/text/Utf8.h"

namespace vorne {
namespace {

/// SDL measures in whole pixels, so measuring is done at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;

// Expects one byte per pixel, with 0 for no ink. The right and bottom bounds lie one past the ink,
// so ink in columns 3 to 5 gives left 3, right 6 and width 3.
GlyphBitmap CutToInk(const SDL_Surface& surface) {
  const auto row = [&](int y) { return static_cast<const Uint8*>(surface.pixels) + y * surface.pitch; };
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    const Uint8* pixels = row(y);
    for (int x = 0; x < surface.w; ++x) {
      if (pixels[x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (left >= right) return {};
  GlyphBitmap bitmap{.width = right - left, .height = bottom - top};
  for (int y = top; y < bottom; ++y)
    bitmap.coverage.insert(bitmap.coverage.end(), row(y) + left, row(y) + right);
  return bitmap;
}

}  // namespace

struct Typeface::Font {
  // SDL_ttf goes on reading from `bytes` after this returns, so they must outlive the font.
  // `Typeface` declares `_bytes` before its fonts and so destroys it after them.
  Font(const std::string& bytes, const std::filesystem::path& file) {
    TTF_Init();
    ttf = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize);
    if (!ttf) {
      // The destructor does not run when a constructor throws, so TTF_Init is undone here.
      TTF_Quit();
      throw std::runtime_error(file.string() + " is not a font");
    }
    TTF_SetFontHinting(ttf, TTF_HINTING_NONE);
  }
  ~Font() {
    TTF_CloseFont(ttf);
    TTF_Quit();
  }

  TTF_Font* ttf;
};

Typeface::Typeface(const std::filesystem::path& file)
    : _bytes(Files::ReadOrThrow(file)),
      _measuring(std::make_unique<Font>(_bytes, file)),
      _rendering(std::make_unique<Font>(_bytes, file)) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const { return TTF_GlyphIsProvided32(_measuring->ttf, code); }

float Typeface::Advance(char32_t code) { return Measure({code}); }

float Typeface::Kerning(char32_t first, char32_t second) {
  return Measure({first, second}) - Advance(first) - Advance(second);
}

// If the text between spaces is 1100 pixels wide and the two spaces alone are 500, the result is
// 1.1 - 0.5 = 0.6.
float Typeface::Measure(const std::u32string& text) {
  if (const auto known = _measured.find(text); known != _measured.end()) return known->second;
  const auto width = [this](const std::u32string& of) {
    int pixels = 0;
    TTF_SizeUTF8(_measuring->ttf, EncodeUtf8(of).c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / kMeasuringSize;
  };
  // Between spaces, ink that hangs over either end does not count.
  return _measured[text] = width(U" " + text + U" ") - width(U"  ");
}

GlyphBitmap Typeface::Render(char32_t code, int pixelSize, int outline) {
  TTF_Font* font = _rendering->ttf;
  // The font keeps the outline of the last render, but the metrics are wanted without one.
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, pixelSize);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);

  TTF_SetFontOutline(font, outline);
  const Surface surface(TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
  GlyphBitmap bitmap = surface ? CutToInk(*surface) : GlyphBitmap{};
  // The outline adds ink on each side: with an outline of 3, a left of 2 becomes -1 and a top of
  // 30 becomes 33.
  bitmap.left = left - outline;
  bitmap.top = top + outline;
  return bitmap;
}

}  // namespace vorne
