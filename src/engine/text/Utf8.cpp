/*
 * Converts text between UTF-8 bytes and whole code points, substituting for malformed sequences
 * only when decoding.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace vorne {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCode = 0x10ffff;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int read = 1;
    // Stops before a byte that continues nothing, so a cut-off sequence yields one replacement and
    // the next character survives.
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
      code = code << 6 | (text[at++] & 0x3f);
    // A length of 1 is a continuation byte without a lead.
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && code <= kLastCode);
    codes += whole ? code : kReplacement;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast below keeps the low byte: for two following bytes, 0x3fe0 becomes 0xe0.
    const unsigned lead = following == 0 ? 0 : 0xff80 >> following;
    bytes += static_cast<char>(lead | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

}  // namespace vorne
