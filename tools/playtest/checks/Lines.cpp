#include <fmt/core.h>

#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "playtest/checks/Checks.h"

namespace vorne::playtest {
namespace {

/// The spaces that hold the words on either side together, as French puts before "!" and inside « ».
bool HoldsTogether(char32_t code) { return code == U'\u00a0' || code == U'\u202f' || code == U'\u2060'; }

/// The text around a break, on one line, for the complaint.
std::string Around(std::u32string_view text, std::size_t at) {
  constexpr std::size_t kReach = 6;
  const std::size_t from = at > kReach ? at - kReach : 0;
  std::string around = EncodeUtf8(text.substr(from, at - from)) + "|" + EncodeUtf8(text.substr(at, kReach));
  for (std::size_t next = 0; (next = around.find('\n', next)) != std::string::npos;)
    around.replace(next, 1, "\\n");
  return around;
}

}  // namespace

std::vector<std::string> LineFaults(std::string_view column, std::string_view text,
                                    std::span<const std::string> lines) {
  std::u32string plain;
  for (const StyledChar& each : ParseMarkup(text)) plain += each.code;
  const bool japanese = column == "JA";
  const std::vector<bool> phrases = japanese ? LocaleBreaks(plain, column) : std::vector<bool>();

  std::vector<std::string> faults;
  std::size_t at = 0;
  // Whether the line before was wrapped onto this one, rather than ended by the text.
  bool wrapped = false;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    bool written = line == 0;
    while (at < plain.size() && IsBlank(plain[at])) written |= plain[at++] == U'\n';
    const std::u32string drawn = DecodeUtf8(lines[line]);
    if (plain.compare(at, drawn.size(), drawn) != 0)
      return {fmt::format("line {} \"{}\" is not what the text holds there", line + 1, lines[line])};
    if (line > 0 && !written && japanese && !phrases[at])
      faults.push_back(fmt::format("breaks inside a phrase: {}", Around(plain, at)));
    if (line > 0 && !written && (HoldsTogether(plain[at - 1]) || HoldsTogether(plain[at])))
      faults.push_back(fmt::format("breaks at a no-break space: {}", Around(plain, at)));
    if (line > 0 && PartsNumberFromUnit(plain, at))
      faults.push_back(fmt::format("parts a number from its unit: {}", Around(plain, at)));
    wrapped = line > 0 && !written;
    at += drawn.size();

    std::size_t next = at;
    while (next < plain.size() && plain[next] == U' ') ++next;
    const bool endsParagraph = next == plain.size() || plain[next] == U'\n';
    if (wrapped && endsParagraph && std::ranges::count_if(drawn, IsLetterOrSign) < 2)
      faults.push_back(fmt::format("leaves \"{}\" alone on the last line", lines[line]));
  }
  while (at < plain.size() && IsBlank(plain[at])) ++at;
  if (at < plain.size())
    faults.push_back(fmt::format("draws no line for \"{}\"", EncodeUtf8(plain.substr(at))));
  return faults;
}

}  // namespace vorne::playtest
