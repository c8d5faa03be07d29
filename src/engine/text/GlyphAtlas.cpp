/*
 * Renders glyphs oversized, reduces them and packs them in rows on square texture pages. Get
 * rounds a request to a key and calls Render only for a new one, which takes its place from
 * Reserve. References that Get returns last until Trim clears the atlas, which drops glyphs and
 * pages together.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/platform/Typeface.h"

namespace vorne {
namespace {

constexpr int kPageSize = 1024;
constexpr int kQuarters = 4;
/// Up to this size a glyph is rendered four times as large and then reduced; beyond it twice will do.
constexpr int kSmallSize = 32;

// Plain division rounds towards zero, which would shift glyphs left of the pen: -5 by 4 has to
// give -2, not -1.
int FloorDivide(int value, int by) { return (value >= 0 ? value : value - by + 1) / by; }

/// Averages blocks of `factor` by `factor` pixels, aligned with the pen, and leaves a clear border.
GlyphBitmap Reduce(const GlyphBitmap& fine, int factor) {
  // With factor 4, a fine left of -5 gives a coarse left of -3 and an inset of 7. Fine column 0
  // then falls in coarse column 1, and column 0 stays clear. A width of 6 gives 5 columns, the
  // last of them clear as well.
  GlyphBitmap coarse{.left = FloorDivide(fine.left, factor) - 1, .top = 1 - FloorDivide(-fine.top, factor)};
  const glm::ivec2 inset{fine.left - coarse.left * factor, coarse.top * factor - fine.top};
  coarse.width = (inset.x + fine.width - 1) / factor + 2;
  coarse.height = (inset.y + fine.height - 1) / factor + 2;
  std::vector<int> sums(coarse.width * coarse.height);
  for (int y = 0; y < fine.height; ++y) {
    int* row = &sums[(y + inset.y) / factor * coarse.width];
    for (int x = 0; x < fine.width; ++x) row[(x + inset.x) / factor] += fine.coverage[y * fine.width + x];
  }
  for (const int sum : sums) coarse.coverage.push_back(static_cast<std::uint8_t>(sum / (factor * factor)));
  return coarse;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(Typeface& face, char32_t code, float size, float outline,
                                         bool shifted) {
  // Sizes are kept in quarter pixels, so 17.3 becomes 69, or 17.25 pixels, and close sizes share
  // one glyph.
  const auto quarters = [](float pixels) { return static_cast<int>(std::lround(pixels * kQuarters)); };
  const Key key{&face, code, quarters(size), quarters(outline), shifted};
  const auto found = _glyphs.find(key);
  // Glyphs without ink are stored too, so they are not rendered again. Later insertions into a map
  // leave this reference valid.
  return found != _glyphs.end() ? found->second : _glyphs[key] = Render(face, key);
}

GlyphAtlas::Glyph GlyphAtlas::Render(Typeface& face, const Key& key) {
  if (key.quarterSize <= 0) return {};
  const int factor = key.quarterSize <= kSmallSize * kQuarters ? 4 : 2;
  GlyphBitmap fine =
      face.Render(key.code, key.quarterSize * factor / kQuarters, key.quarterOutline * factor / kQuarters);
  if (fine.coverage.empty()) return {};
  // Half a final pixel is factor / 2 fine ones, so the shift must come before the reduction.
  if (key.shifted) fine.left += factor / 2;
  const GlyphBitmap bitmap = Reduce(fine, factor);
  if (std::max(bitmap.width, bitmap.height) > kPageSize) return {};

  std::vector<std::uint8_t> rgba;
  // Coverage goes into all four channels, which makes white already multiplied by its alpha.
  for (const std::uint8_t coverage : bitmap.coverage) rgba.insert(rgba.end(), 4, coverage);
  const glm::ivec2 at = Reserve({bitmap.width, bitmap.height});
  _graphics.UpdateTexture(_pages.back(), at.x, at.y, bitmap.width, bitmap.height, rgba);
  // Reserve may have added a page, so the last page is read only after it. The uv's min is the
  // bottom left corner, which has the larger v because rows are stored from the top.
  return {_pages.back(),
          {Vec2(bitmap.left, bitmap.top - bitmap.height), Vec2(bitmap.left + bitmap.width, bitmap.top)},
          {Vec2(at.x, at.y + bitmap.height) / float{kPageSize},
           Vec2(at.x + bitmap.width, at.y) / float{kPageSize}}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // Opening a new row comes first, so that the height test below sees the row the glyph would
  // really use.
  if (_cursor.x + size.x > kPageSize) {
    _cursor = {0, _cursor.y + _shelfHeight};
    _shelfHeight = 0;
  }
  if (_pages.empty() || _cursor.y + size.y > kPageSize) {
    _pages.push_back(_graphics.CreateTexture(kPageSize, kPageSize, /*isTarget=*/false));
    _cursor = {0, 0};
    _shelfHeight = 0;
  }
  const glm::ivec2 at = _cursor;
  _cursor.x += size.x;
  _shelfHeight = std::max(_shelfHeight, size.y);
  return at;
}

void GlyphAtlas::Trim() {
  // On a very large screen, a single frame may need more pages than the limit allowed.
  if (_justCleared) _pageLimit = std::max(_pageLimit, _pages.size() + 1);
  // With a limit of 3, 4 pages are cleared. If the next frame alone fills 5, the limit rises to 6
  // and they stay, instead of being rendered anew each frame.
  _justCleared = _pages.size() > _pageLimit;
  if (_justCleared) Clear();
}

// The cursor may stay as it is, since Reserve resets it when there are no pages.
void GlyphAtlas::Clear() {
  for (const TextureId page : _pages) _graphics.ReleaseTexture(page);
  _pages.clear();
  _glyphs.clear();
}

}  // namespace vorne
