#include <fmt/core.h>

#include <optional>
#include <utility>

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
                                    std::span<const std::string> lines,
                                    const std::function<bool(std::string_view line)>& fits) {
  std::u32string plain;
  for (const StyledChar& each : ParseMarkup(text)) plain += each.code;
  const bool japanese = column == "JA";
  const std::vector<bool> breaks = LocaleBreaks(plain, column);
  // The words at the end of the line from `start` to `end` that it could give to the line after it, which
  // ends at `last`, if any: what follows the last space at which the rules let a line break.
  const auto given = [&](std::size_t start, std::size_t end, std::size_t last) -> std::optional<std::string> {
    for (std::size_t from = end; from > start + 1; --from) {
      if (IsBlank(plain[from - 1]) && !IsBlank(plain[from]) && breaks[from] &&
          !ForbiddenBreak(plain, from, column))
        return EncodeUtf8(plain.substr(from, last - from));
    }
    return std::nullopt;
  };

  std::vector<std::string> faults;
  std::size_t at = 0;
  // Whether the line before was wrapped onto this one, rather than ended by the text, and where it began.
  bool wrapped = false;
  std::size_t start = 0;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    bool written = line == 0;
    const std::size_t previousEnd = at;
    while (at < plain.size() && IsBlank(plain[at])) written |= plain[at++] == U'\n';
    const std::size_t previousStart = std::exchange(start, at);
    const std::u32string drawn = DecodeUtf8(lines[line]);
    if (plain.compare(at, drawn.size(), drawn) != 0)
      return {fmt::format("line {} \"{}\" is not what the text holds there", line + 1, lines[line])};
    if (line > 0 && !written && japanese && !breaks[at])
      faults.push_back(fmt::format("breaks inside a phrase: {}", Around(plain, at)));
    if (line > 0 && !written && (HoldsTogether(plain[at - 1]) || HoldsTogether(plain[at])))
      faults.push_back(fmt::format("breaks at a no-break space: {}", Around(plain, at)));
    // The text may write a break anywhere but between a number and its unit.
    const char* forbidden = !written                         ? ForbiddenBreak(plain, at, column)
                            : PartsNumberFromUnit(plain, at) ? "parts a number from its unit"
                                                             : nullptr;
    if (line > 0 && forbidden) faults.push_back(fmt::format("{}: {}", forbidden, Around(plain, at)));
    wrapped = line > 0 && !written;
    at += drawn.size();

    std::size_t next = at;
    while (next < plain.size() && plain[next] == U' ') ++next;
    const bool endsParagraph = next == plain.size() || plain[next] == U'\n';
    if (!wrapped) continue;
    const std::u32string_view before = std::u32string_view(plain).substr(0, start);
    if (!endsParagraph) {
      // A word between two wrapped lines, which could have shared the line above with its last word, and
      // the lines have been balanced no better.
      const std::optional<std::string> up = given(previousStart, previousEnd, at);
      if (IsLoneWord(drawn, before) && up && (!fits || fits(*up)))
        faults.push_back(fmt::format("leaves the word \"{}\" alone between \"{}\" and \"{}\"", lines[line],
                                     lines[line - 1], line + 1 < lines.size() ? lines[line + 1] : ""));
      continue;
    }
    if (std::ranges::count_if(drawn, IsLetterOrSign) < 2) {
      faults.push_back(fmt::format("leaves \"{}\" alone on the last line", lines[line]));
      continue;
    }
    const std::optional<std::string> more = given(previousStart, previousEnd, at);
    if (IsLoneWord(drawn, before) && more && (!fits || fits(*more)))
      faults.push_back(
          fmt::format("leaves the word \"{}\" alone under \"{}\"", lines[line], lines[line - 1]));
  }
  while (at < plain.size() && IsBlank(plain[at])) ++at;
  if (at < plain.size())
    faults.push_back(fmt::format("draws no line for \"{}\"", EncodeUtf8(plain.substr(at))));
  return faults;
}

}  // namespace vorne::playtest
