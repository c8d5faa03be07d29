/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the style in force where it
 * stands. The parser walks the text from the front, offering each bracketed piece to a set of
 * stacks and decoding what lies between as plain text. A piece the stacks refuse stays in the
 * output as written.
 */
#include "engine/text/Markup.h"

#include "engine/core/ParseExactly.h"
#include "engine/text/Utf8.h"

namespace vorne {
namespace {

constexpr std::pair<std::string_view, unsigned> kColorNames[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"grey", 0x808080}, {"red", 0xff0000},
    {"orange", 0xffa500}, {"silver", 0xc0c0c0}, {"lime", 0x00ff00}, {"green", 0x008000},
    {"yellow", 0xffff00}, {"cyan", 0x00ffff},   {"blue", 0x0000ff}};

// Names match exactly, in lower case. The digits are checked before `Color::Parse` runs, so
// "#ff00" or "#gg0000" gives null and its tag stays visible.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames)
    if (text == name) return Color::Hex(rgb);
  const bool isHex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
  return isHex ? std::optional(Color::Parse(text)) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view text) {
  const std::optional<int> size = ParseExactly<int>(text);
  return size && *size > 0 ? std::optional<float>(*size) : std::nullopt;
}

/// The tags that are open.
class OpenTags {
 public:
  /// `tag` is what stands between the brackets. False if it is none of ours.
  bool Apply(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (name == "color") return Open(_colors, ParseColor(value));
    if (name == "size") return Open(_sizes, ParseSize(value));
    if (tag == "i") return Open(_italics, std::optional(true));
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_sizes);
    return tag == "/i" && Close(_italics);
  }

  StyledChar Style(char32_t code) const {
    return {code, Innermost(_colors), Innermost(_sizes), !_italics.empty()};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  // A closing tag with nothing open is still consumed, so it never shows as text.
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }
  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
  }

  // One stack for each kind, so tags of different kinds may close in any order, as in
  // "<i><size=20></i></size>".
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  std::vector<bool> _italics;
};

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text) {
  std::vector<StyledChar> chars;
  OpenTags tags;
  while (!text.empty()) {
    const size_t close = text[0] == '<' ? text.find('>') : std::string_view::npos;
    if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    // The search starts at 1 to step over a refused "<", so each pass consumes something and the
    // loop ends: "<<i>" yields "<", then opens italics.
    const std::string_view plain = text.substr(0, text.find('<', 1));
    for (const char32_t code : DecodeUtf8(plain))
      if (code != U'\r') chars.push_back(tags.Style(code == U'\t' ? U' ' : code));
    text.remove_prefix(plain.size());
  }
  return chars;
}

}  // namespace vorne
