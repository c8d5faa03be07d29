#pragma once

#include <map>
#include <vector>

#include "engine/platform/Graphics.h"

namespace vorne {

class Typeface;

/// White glyphs on textures, rendered when first asked for at the very size at which they are shown.
class GlyphAtlas {
 public:
  struct Glyph {
    /// 0 for a glyph without ink.
    TextureId texture = 0;
    /// In pixels around the pen; y points up.
    Rect area;
    Rect uv;
  };

  explicit GlyphAtlas(Graphics& graphics) : _graphics(graphics) {}
  ~GlyphAtlas() { Clear(); }
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// `size` and `outline` are in pixels. `shifted` moves the glyph right by half of one, which keeps the
  /// spacing of letters even although each is drawn on whole pixels.
  const Glyph& Get(Typeface& face, char32_t code, float size, float outline, bool shifted);

  /// Between frames: starts afresh if old sizes have piled up.
  void Trim();

 private:
  struct Key {
    const Typeface* face;
    char32_t code;
    int quarterSize;
    int quarterOutline;
    bool shifted;

    auto operator<=>(const Key&) const = default;
  };

  Glyph Render(Typeface& face, const Key& key);
  /// Finds room on the last page, and returns its top left corner.
  glm::ivec2 Reserve(glm::ivec2 size);
  void Clear();

  Graphics& _graphics;
  std::map<Key, Glyph> _glyphs;
  std::vector<TextureId> _pages;
  glm::ivec2 _cursor{0, 0};
  int _shelfHeight = 0;
  std::size_t _pageLimit = 3;
  bool _justCleared = false;
};

}  // namespace vorne
