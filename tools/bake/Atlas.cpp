/*
 * Places the pieces of a sheet on one texture and writes it with a JSON description of the
 * sprites. WriteAtlas has Pack choose the places, then pastes and describes the pieces one by one;
 * places[i] belongs to pieces[i] throughout. Bitmaps count rows from the top, so Describe and
 * InkedParts turn y around. A piece without pixels still gets an entry and a small clear place.
 */
#include "bake/Atlas.h"

#include <cairo.h>

#include <nlohmann/json.hpp>

#include "bake/Support.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace vorne::bake {
namespace {

constexpr int kLargestSide = 4096;
/// Each piece's edge is repeated outwards by this much, so that filtering never reads a neighbour.
constexpr int kGutter = 1;
/// From this many design pixels on, a picture is drawn as only those of its cells that hold ink.
constexpr float kLargeArea = 160 * 160;
constexpr float kCellSize = 24;

// The sides start at 1, so a sheet without pieces still gets a texture.
struct Layout {
  int width = 1;
  int height = 1;
  std::vector<stbrp_rect> places;
};

/// Tries a range of widths and keeps the tightest.
Layout Pack(const std::vector<Piece>& pieces) {
  constexpr int kWidthStep = 32;
  std::vector<stbrp_rect> places;
  for (const Piece& piece : pieces) {
    places.push_back({.w = piece.bitmap.width + 2 * kGutter, .h = piece.bitmap.height + 2 * kGutter});
  }

  std::optional<Layout> best;
  // The packer works best with at least one node per texel of width, and this is enough for the
  // widest try.
  std::vector<stbrp_node> nodes(kLargestSide);
  for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
    stbrp_context packer;
    stbrp_init_target(&packer, width, kLargestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) continue;
    // A copy, as the next width overwrites the places.
    Layout layout{.places = places};
    for (const stbrp_rect& place : places) {
      // The texture shrinks to what is used: a single place of 20 by 12, tried at width 32, gives
      // 20 by 12.
      layout.width = std::max(layout.width, place.x + place.w);
      layout.height = std::max(layout.height, place.y + place.h);
    }
    if (!best || layout.width * layout.height < best->width * best->height) best = std::move(layout);
  }
  if (!best) throw std::runtime_error("its pieces do not fit on one texture");
  return *best;
}

void Paste(const Bitmap& from, const stbrp_rect& place, Bitmap& to) {
  // With no pixels the clamps below would have an upper bound of -1, which std::clamp does not
  // allow.
  if (from.pixels.empty()) return;
  for (int y = 0; y < place.h; ++y) {
    for (int x = 0; x < place.w; ++x) {
      // A bitmap 5 wide has a place 7 wide: column 0 asks for -1 and gets 0, column 6 asks for 5
      // and gets 4.
      to.At(place.x + x, place.y + y) =
          from.At(std::clamp(x - kGutter, 0, from.width - 1), std::clamp(y - kGutter, 0, from.height - 1));
    }
  }
}

nlohmann::json Pair(Vec2 v) { return {v.x, v.y}; }
nlohmann::json Edges(Rect r) { return {r.min.x, r.min.y, r.max.x, r.max.y}; }

/// Runs of cells with ink, row by row, as fractions from the bottom left. Nothing if little would be saved.
nlohmann::json InkedParts(const Piece& piece) {
  constexpr float kWorthwhileShare = 0.85f;
  const Bitmap& bitmap = piece.bitmap;
  const Vec2 size = piece.frame.Size(), texels(bitmap.width, bitmap.height);
  if (size.x * size.y < kLargeArea) return nlohmann::json::array();
  // In texels: a picture 200 design pixels and 300 texels wide gets cells of 36.
  const int cell = std::max(4, static_cast<int>(kCellSize * texels.x / size.x));
  const auto hasInk = [&](int left, int top) {
    // Looks one texel past the cell on each side, so a clear cell that touches ink is kept too.
    for (int y = std::max(0, top - 1); y < std::min(bitmap.height, top + cell + 1); ++y) {
      for (int x = std::max(0, left - 1); x < std::min(bitmap.width, left + cell + 1); ++x) {
        if (bitmap.HasInk(x, y)) return true;
      }
    }
    return false;
  };

  std::vector<Rect> runs;
  float share = 0;
  for (int top = 0; top < bitmap.height; top += cell) {
    for (int left = 0; left < bitmap.width; left += cell) {
      if (!hasInk(left, top)) continue;
      const int start = left;
      while (left + cell < bitmap.width && hasInk(left + cell, top)) left += cell;
      // At row 72 of a bitmap 100 high, a cell of 36 would end at -8; that is cut to 0, and the
      // run spans 0 to 0.28.
      const Rect run{Vec2(start, std::max(0, bitmap.height - top - cell)) / texels,
                     Vec2(std::min(bitmap.width, left + cell), bitmap.height - top) / texels};
      share += run.Size().x * run.Size().y;
      // A run directly below another of the same width is merged into it. Comparing floats exactly
      // works here, as both edges come from the same whole numbers.
      const auto above = std::ranges::find_if(runs, [&](const Rect& other) {
        return other.min.x == run.min.x && other.max.x == run.max.x && other.min.y == run.max.y;
      });
      if (above == runs.end()) {
        runs.push_back(run);
      } else {
        above->min.y = run.min.y;
      }
    }
  }
  nlohmann::json parts = nlohmann::json::array();
  if (share > kWorthwhileShare) return parts;
  for (const Rect& run : runs) parts.push_back(Edges(run));
  return parts;
}

/// The game measures sprites from their bottom left corner.
nlohmann::json Describe(const Piece& piece, const stbrp_rect& place, Vec2 atlasSize) {
  const Vec2 size = piece.frame.Size();
  const Vec2 pivot = piece.pivot ? (*piece.pivot - piece.frame.min) / size : Vec2(0.5f);
  // `min` is the bottom left, so its y is the larger one: a place at y 10 and 22 high gives 31 and
  // 11 texels.
  const Rect uv{Vec2(place.x + kGutter, place.y + place.h - kGutter) / atlasSize,
                Vec2(place.x + place.w - kGutter, place.y + kGutter) / atlasSize};
  const Rect& borders = piece.borders;
  return {{"uv", Edges(uv)},
          {"size", Pair(size)},
          {"pivot", Pair({pivot.x, 1 - pivot.y})},
          {"drawnAt", Pair(piece.frame.min)},
          {"borders", Edges({{borders.min.x, borders.max.y}, {borders.max.x, borders.min.y}})},
          {"inked", InkedParts(piece)}};
}

// Cairo borrows the pixels, so the bitmap must outlive the surface. A surface that could not be
// made shows up in the same status.
void WritePng(Bitmap& bitmap, const std::string& file) {
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file + " cannot be written");
}

}  // namespace

std::size_t WriteAtlas(const std::vector<Piece>& pieces, bool resident, bool firstSkin,
                       const std::filesystem::path& base) {
  const Layout layout = Pack(pieces);
  Bitmap atlas(layout.width, layout.height);
  nlohmann::json sheet{
      {"resident", resident}, {"firstSkin", firstSkin}, {"sprites", nlohmann::json::object()}};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Paste(pieces[i].bitmap, layout.places[i], atlas);
    sheet["sprites"][pieces[i].name] = Describe(pieces[i], layout.places[i], Vec2(atlas.width, atlas.height));
  }
  WriteFile(base.string() + ".json", sheet.dump());
  WritePng(atlas, base.string() + ".png");
  return atlas.pixels.size() * sizeof atlas.pixels[0];
}

}  // namespace vorne::bake
