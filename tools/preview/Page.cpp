/*
 * Arranges cells from left to right in rows and renders them into a picture just large enough. The
 * cursor is the top left corner of the next cell, with y falling as the page grows; Place moves it
 * along and NewRow drops it below the tallest cell so far. Save closes the last row and then fits
 * the canvas to the view.
 */
#include "preview/Page.h"

#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vorne::preview {
namespace {

constexpr float kGap = 4;
constexpr float kLineHeight = 20;
constexpr float kCaptionHeight = 34;
constexpr float kLeastCellWidth = 110;
// Rows below this height are cut off the picture.
constexpr float kTallestPage = 16000;
/// About the tone of the mist that the figures stand against.
constexpr Color kCellColor = Color::Hex(0x40565f);

}  // namespace

Page::Page() : _canvas(&_world.root().AddChild("Page")) {
  _canvas->Add<Canvas>(Canvas::Kind::Pixels, Layer::UI);
}

void Page::NewRow() {
  _cursor = {0, _cursor.y - _rowHeight};
  _rowHeight = 0;
}

void Page::Write(const std::string& text, Vec2 topLeft, Vec2 size, Color color) {
  Node& node = _canvas->AddChild("Text", topLeft, size);
  node.pivot = {0, 1};
  const TextStyle style{
      .size = 14, .align = Align::Left, .verticalAlign = VerticalAlign::Top, .wrap = true, .minSize = 9};
  node.Add<Label>(text, style, color);
}

void Page::Heading(const std::string& text) {
  NewRow();
  Write(text, _cursor, {kWidth, kLineHeight}, Color::Hex(0xffd070));
  _cursor.y -= kLineHeight;
}

void Page::Place(Node& content, Rect view, float zoom, const std::string& caption) {
  const Vec2 size{std::max(view.Size().x * zoom, kLeastCellWidth), view.Size().y * zoom};
  // A cell wider than the page still gets placed, at the start of a row.
  if (_cursor.x > 0 && _cursor.x + size.x > kWidth) NewRow();

  // Nodes are placed by their centre, the cursor marks a corner.
  Node& cell = _canvas->AddChild("Cell", _cursor + Vec2(size.x, -size.y) / 2.0f, size);
  cell.depth = 1;
  cell.Add<Image>(kCellColor);
  content.scale = Vec2(zoom);
  // Brings the view's centre onto the cell's centre: a centre of (50, 20) at zoom 1.5 shifts the
  // content by (-75, -30).
  content.position = cell.position - view.Centre() * zoom;
  content.Add<Mask>().area = &cell;
  Write(caption, _cursor - Vec2(0, size.y), {size.x, kCaptionHeight}, kWhite);

  _cursor.x += size.x + kGap;
  _usedWidth = std::max(_usedWidth, _cursor.x);
  _rowHeight = std::max(_rowHeight, size.y + kCaptionHeight);
}

void Page::Save(const std::filesystem::path& png) {
  // Adds the last row's height to the cursor, from which the page's height is taken.
  NewRow();
  const Vec2 size{std::ceil(std::max(_usedWidth, 400.0f)),
                  std::ceil(std::clamp(-_cursor.y, 1.0f, kTallestPage))};
  const auto graphics = Graphics::CreateOffscreen(static_cast<int>(size.x), static_cast<int>(size.y));
  SceneRenderer renderer(*graphics);
  // Stretches the page over the design area from its top left corner, so that one page unit
  // becomes one pixel of the picture.
  _canvas->scale = kDesignSize / size;
  _canvas->position = kDesignSize * Vec2(-0.5f, 0.5f);
  renderer.DrawView(_world, nullptr, {{0, 0}, size}, 0);
  graphics->SavePng(png);
}

}  // namespace vorne::preview
