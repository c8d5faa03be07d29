#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/GlyphAtlas.h"

namespace vorne {
namespace {

constexpr float kItalicSlant = 0.2f;
/// While a label is being scaled, its glyphs stretch between these bounds before new ones are rendered.
constexpr float kLeastStretch = 0.55f;
constexpr float kMostStretch = 1.4f;

/// Alignments are listed from one edge over the middle to the other.
template <class Alignment>
float FractionOf(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

/// From the pixels of glyphs rendered at `unitsPerPixel`, around `origin`, to the target. Upright text at its
/// true size is put exactly on the target's pixels, which keeps it sharp.
Transform GlyphSpace(const Transform& toTarget, Vec2 origin, float unitsPerPixel) {
  Transform space = toTarget * Transform::Of(origin, 0, Vec2(unitsPerPixel));
  if (Length(space.x - Vec2(1, 0)) < 1e-3f && Length(space.y - Vec2(0, -1)) < 1e-3f)
    space.origin = {std::round(space.origin.x), std::round(space.origin.y)};
  return space;
}

void DrawGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vec2 lineStart, float scale, float outline,
               Color color) {
  const float x = std::round((lineStart.x + glyph.x) * scale * 2) / 2;
  const Vec2 pen{std::floor(x), std::round(lineStart.y * scale)};
  const GlyphAtlas::Glyph& picture = painter.renderer().glyphs().Get(
      *glyph.face, glyph.code, glyph.size * scale, outline * scale, x != pen.x);
  if (!picture.texture) return;

  const auto corner = [&](Vec2 fraction) {
    const Vec2 at = picture.area.At(fraction);
    return Painter::Corner{pen + at + Vec2(glyph.italic ? at.y * kItalicSlant : 0, 0),
                           picture.uv.At(fraction)};
  };
  const Painter::Corner corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  painter.DrawMesh(picture.texture, corners, kTriangles, color);
}

}  // namespace

Label::Label(KeyedText text, TextStyle textStyle, Color textColor)
    : style(textStyle), color(textColor), _text(std::move(text)) {}

void Label::text(KeyedText value) {
  if (value != _text) _layout.reset();
  _text = std::move(value);
  if (fit == Fit::None) return;
  const Vec2 size = TextSize();
  node().size = {fit == Fit::Both ? size.x : node().size.x, size.y};
}

Vec2 Label::TextSize() const { return Layout().size * node().pixel(); }

float Label::FittedSize() const { return Layout().fittedSize; }

bool Label::Overflows() const { return Layout().overflows; }

Vec2 Label::Box() const {
  if (fit == Fit::Both) return {maxWidth, 0};
  return Vec2(node().size.x, fit == Fit::Height ? 0 : node().size.y) / node().pixel();
}

const TextLayout& Label::Layout() const {
  if (!_layout || _layoutStyle != style || _layoutBox != Box()) {
    _layoutStyle = style;
    _layoutBox = Box();
    _layout = LayOutText(_text, style, _layoutBox);
  }
  return *_layout;
}

/// Rendering glyphs is slow, so a label that pops or zooms makes do with those it has until it comes to rest.
float Label::RenderScaleFor(float scale) const {
  const bool atRest = std::abs(scale - _lastScale) < 1e-5f;
  _lastScale = scale;
  if (atRest)
    _renderScale = scale;
  else if (scale < _renderScale * kLeastStretch || scale > _renderScale * kMostStretch)
    _renderScale = std::exp2(std::round(std::log2(scale)));
  return _renderScale;
}

void Label::Draw(Painter& painter) const {
  const float trueScale = painter.PixelsPerUnit() * node().pixel();
  if (_text.empty() || color.a <= 0 || trueScale <= 0) return;
  const TextLayout& layout = Layout();
  const float scale = RenderScaleFor(trueScale);

  const Vec2 alignment{FractionOf(style.align), FractionOf(style.verticalAlign)};
  const Vec2 anchor = node().LocalRect().At({alignment.x, 1 - alignment.y});
  painter.transform = GlyphSpace(painter.transform, anchor, node().pixel() / scale);

  const auto drawAll = [&](float outline, const auto& colorOf) {
    for (const TextLayout::Line& line : layout.lines) {
      const Vec2 start{-line.width * alignment.x, layout.size.y * alignment.y - line.baseline};
      for (const TextLayout::Glyph& glyph : line.glyphs) {
        const Color own = colorOf(glyph);
        DrawGlyph(painter, glyph, start, scale, outline, own.WithAlpha(own.a * color.a));
      }
    }
  };
  // Every outline comes first, so that none covers the letter before it.
  if (style.outline > 0) drawAll(style.outline, [&](const TextLayout::Glyph&) { return style.outlineColor; });
  drawAll(0, [&](const TextLayout::Glyph& glyph) { return glyph.color.value_or(color.WithAlpha(1)); });
}

}  // namespace vorne
