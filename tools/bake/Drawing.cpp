/*
 * Reads an SVG and renders its pieces, for one skin, to bitmaps with their places in the drawing.
 * RenderPieces parses the text, notes the names of all pieces, drops what belongs to other skins,
 * swaps colours and hands the result to a Canvas, through which librsvg draws one element at a
 * time. RenderPiece then reads a piece's attributes and either keeps its fixed box or trims it to
 * its ink. Faults in a drawing are thrown without the file's name, which the caller adds.
 */
#include "bake/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <iterator>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace vorne::bake {
namespace {

// The last resort: a forced scale comes first, then the piece's data-scale, then the root's.
constexpr float kDefaultScale = 1.5f;
/// How far a blur or a glow may reach past a piece's shapes.
constexpr float kFilterReach = 40;

// Splits at white space and stops at the first word that is not a T, so "1,2" yields one float and
// Numbers rejects it where two are needed.
template <class T>
std::vector<T> Words(const char* text) {
  std::istringstream in(text);
  return {std::istream_iterator<T>(in), {}};
}

std::optional<std::vector<float>> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) {
  if (!element.attribute(attribute)) return std::nullopt;
  std::vector<float> numbers = Words<float>(element.attribute(attribute).value());
  if (numbers.size() == count) return numbers;
  throw std::runtime_error(
      fmt::format("{} of \"{}\" needs {} numbers", attribute, element.attribute("id").value(), count));
}

bool Lists(pugi::xml_attribute attribute, const std::string& word) {
  const auto words = Words<std::string>(attribute.value());
  return std::ranges::find(words, word) != words.end();
}

pugi::xml_document Parse(const std::string& svg) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(svg.c_str());
  if (result) return document;
  const auto line = std::count(svg.begin(), svg.begin() + result.offset, '\n') + 1;
  throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
}

void DropOtherSkins(pugi::xml_node element, const std::string& skin) {
  for (pugi::xml_node child = element.first_child(); child;) {
    // Fetched first, since a removed child no longer leads to its sibling.
    const pugi::xml_node next = child.next_sibling();
    if (child.attribute("data-skin") && !Lists(child.attribute("data-skin"), skin)) {
      element.remove_child(child);
    } else {
      DropOtherSkins(child, skin);
    }
    child = next;
  }
}

/// The drawing's text in the skin's colours. All swaps happen at once, so two colours may trade places.
std::string Recoloured(const pugi::xml_document& document, const std::string& skin) {
  constexpr std::size_t kColorLength = 7;
  std::map<std::string, std::string> swaps;
  for (const pugi::xpath_node& palette : document.select_nodes("//palette")) {
    if (!Lists(palette.node().attribute("skin"), skin)) continue;
    for (const std::string& swap : Words<std::string>(palette.node().child_value())) {
      // Two colours of seven characters and one character between them, such as "#aa0000:#00aa00".
      if (swap.size() != 2 * kColorLength + 1) throw std::runtime_error("not a colour swap: " + swap);
      swaps[swap.substr(0, kColorLength)] = swap.substr(kColorLength + 1);
    }
  }

  std::ostringstream out;
  document.save(out, "", pugi::format_raw);
  std::string text = out.str();
  // Both colours are equally long, so positions hold, and the search goes on behind the new '#': a
  // swapped colour is not swapped back.
  for (std::size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
    const auto swap = swaps.find(text.substr(at, kColorLength));
    if (swap != swaps.end()) text.replace(at, kColorLength, swap->second);
  }
  return text;
}

// Takes over the error and frees it, so the message is copied first.
void Check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Holds one parsed SVG. The viewport is as large as the viewBox, so that extents and frames are in
// the drawing's own units.
class Canvas {
 public:
  Canvas(const std::string& svg, Vec2 size) : _viewport{0, 0, size.x, size.y} {
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    Check(error);
  }

  Rect Extent(const std::string& id) const {
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(_handle.get(), ('#' + id).c_str(), &_viewport, &ink, &logical, &error);
    Check(error);
    return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
  }

  Bitmap Render(const std::string& id, Rect frame, float scale) const {
    const Vec2 size = frame.Size();
    Bitmap bitmap(std::max(1, static_cast<int>(std::lround(size.x * scale))),
                  std::max(1, static_cast<int>(std::lround(size.y * scale))));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Fits the frame to the rounded bitmap: 10.3 wide at 1.5 is 15 texels, so the scale becomes 15
    // / 10.3.
    cairo_scale(cairo, bitmap.width / size.x, bitmap.height / size.y);
    cairo_translate(cairo, -frame.min.x, -frame.min.y);
    GError* error = nullptr;
    rsvg_handle_render_layer(_handle.get(), cairo, ('#' + id).c_str(), &_viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Checked once cairo's objects are gone, as a throw before that would leak them.
    Check(error);
    return bitmap;
  }

 private:
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> _handle{nullptr, g_object_unref};
  RsvgRectangle _viewport;
};

/// Cuts the piece down to its ink and one clear texel around it, which keeps turned edges smooth.
void Trim(Piece& piece) {
  const Bitmap& whole = piece.bitmap;
  int left = whole.width, top = whole.height, right = -1, bottom = -1;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      if (!whole.HasInk(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = y;
    }
  }
  if (right < 0) {
    // Leaves the same as for a piece the skin lacks. The pivot goes too, as Describe would divide
    // by the empty frame's size.
    piece = {.name = piece.name};
    return;
  }

  // Ink in columns 10 to 19 gives a width of 12: ten columns and a clear one on each side.
  Bitmap cut(right - left + 3, bottom - top + 3);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) cut.At(x - left + 1, y - top + 1) = whole.At(x, y);
  }
  const Vec2 texels(whole.width, whole.height);
  // Ink at the bitmap's edge takes these fractions below 0 or above 1, as the clear texel then
  // lies outside the old frame.
  piece.frame = piece.frame.Part({Vec2(left - 1, top - 1) / texels, Vec2(right + 2, bottom + 2) / texels});
  piece.bitmap = std::move(cut);
}

Piece RenderPiece(const Canvas& canvas, pugi::xml_node element, float sheetScale,
                  std::optional<float> forced) {
  Piece piece{.name = element.attribute("id").value()};
  const float scale = forced.value_or(element.attribute("data-scale").as_float(sheetScale));
  if (const auto pivot = Numbers(element, "data-pivot", 2)) piece.pivot = Vec2((*pivot)[0], (*pivot)[1]);
  if (const auto slice = Numbers(element, "data-slice", 4)) {
    piece.borders = {{(*slice)[0], (*slice)[1]}, {(*slice)[2], (*slice)[3]}};
  }

  // Left, top, width and height. A boxed piece is not trimmed, so its frame stays as given.
  if (const auto box = Numbers(element, "data-box", 4)) {
    piece.frame = {{(*box)[0], (*box)[1]}, {(*box)[0] + (*box)[2], (*box)[1] + (*box)[3]}};
    piece.bitmap = canvas.Render(piece.name, piece.frame, scale);
    return piece;
  }
  const Rect extent = canvas.Extent(piece.name);
  // At scale 1.5, 10.3 becomes 15 / 1.5 = 10, so the frame spans whole texels and Render does not
  // stretch it.
  const auto onTexel = [scale](Vec2 p) {
    return Vec2(std::round(p.x * scale), std::round(p.y * scale)) / scale;
  };
  piece.frame = {onTexel(extent.min - kFilterReach), onTexel(extent.max + kFilterReach)};
  piece.bitmap = canvas.Render(piece.name, piece.frame, scale);
  Trim(piece);
  return piece;
}

}  // namespace

DrawingInfo ReadDrawingInfo(const std::string& svg) {
  const pugi::xml_document document = Parse(svg);
  const pugi::xml_node root = document.document_element();
  DrawingInfo info{Words<std::string>(root.attribute("data-skins").value()),
                   root.attribute("data-resident").as_bool(true), root.attribute("data-small").as_float(0)};
  if (info.skins.empty()) info.skins.emplace_back();
  return info;
}

std::vector<Piece> RenderPieces(const std::string& svg, const std::string& skin, std::optional<float> scale) {
  // The added spaces make it match whole words: "hat piece" but not "pieces".
  constexpr const char* kPieces = "//*[contains(concat(' ', @class, ' '), ' piece ')]";
  pugi::xml_document document = Parse(svg);
  const pugi::xml_node root = document.document_element();
  const auto viewBox = Numbers(root, "viewBox", 4);
  if (!viewBox || (*viewBox)[0] != 0 || (*viewBox)[1] != 0)
    throw std::runtime_error("the viewBox must start at 0 0");

  // Filled before other skins are dropped, and struck out as pieces are rendered; what remains is
  // what this skin lacks.
  std::set<std::string> lacking;
  for (const pugi::xpath_node& each : document.select_nodes(kPieces))
    lacking.insert(each.node().attribute("id").value());
  DropOtherSkins(root, skin);
  const Canvas canvas(Recoloured(document, skin), {(*viewBox)[2], (*viewBox)[3]});

  // Counted after the drop, so variants for different skins may share an id. A piece without one
  // counts zero and is refused too.
  std::multiset<std::string> ids;
  for (const pugi::xpath_node& id : document.select_nodes("//@id")) ids.insert(id.attribute().value());

  std::vector<Piece> pieces;
  for (const pugi::xpath_node& each : document.select_nodes(kPieces)) {
    const std::string id = each.node().attribute("id").value();
    if (ids.count(id) != 1) throw std::runtime_error("a piece needs an id of its own: \"" + id + '"');
    lacking.erase(id);
    pieces.push_back(
        RenderPiece(canvas, each.node(), root.attribute("data-scale").as_float(kDefaultScale), scale));
  }
  // Lacking pieces go in by name alone, so the sheets of all skins list the same names.
  for (const std::string& name : lacking) pieces.push_back({.name = name});
  return pieces;
}

}  // namespace vorne::bake
