/*
 * Makes the texts that the player reads from keys, numbers and patterns, in the language that
 * DataManager holds.
 */
#include "foundation/text/LocalText.h"

#include "foundation/data/DataManager.h"
#include "foundation/text/LocalTextData.h"

namespace vorne {

std::string FillPlaceholders(std::string_view pattern, const std::vector<TextArgument>& arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
    const std::string_view place = close == pattern.npos ? "" : pattern.substr(at + 1, close - at - 1);
    const std::size_t colon = place.find(':');
    // "{}", "{x}" and, with two arguments, "{5}" all fail the range test below; the brace is then
    // copied and the scan goes on right behind it.
    const int number = ParseWhole(place.substr(0, colon)).value_or(-1);
    if (number < 0 || number >= std::ssize(arguments)) {
      text += pattern[at];
      continue;
    }
    const std::string& value = arguments[number].text;
    // For "{0:00}" the place is "0:00", so the width is 4 - 1 - 1 = 2, and "7" becomes "07".
    const std::size_t width = colon == place.npos ? 0 : place.size() - colon - 1;
    if (value.size() < width) text.append(width - value.size(), '0');
    text += value;
    at = close;
  }
  return text;
}

std::string LocalNumber(double value) {
  return GeneralNumber(value, DataManager::Instance() ? DataManager::Instance()->_languageKey() : "");
}

KeyedText LocalText(std::string_view key) { return {LocalTextData::GetLocalText(key, ""), std::string(key)}; }

}  // namespace vorne
