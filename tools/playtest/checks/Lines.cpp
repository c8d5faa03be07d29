#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "playtest/checks/Checks.h"

namespace vorne::playtest {
namespace {

/// The text around a break, on one line, for the complaint.
std::string Around(std::u32string_view text, std::size_t at) {
  constexpr std::size_t kReach = 6;
  const std::size_t from = at > kReach ? at - kReach : 0;
  std::string around = EncodeUtf8(text.substr(from, at - from)) + "|" + EncodeUtf8(text.substr(at, kReach));
  for (std::size_t next = 0; (next = around.find('\n', next)) != std::string::npos;)
    around.replace(next, 1, "\\n");
  return around;
}

/// What stands alone on a line that IsLoneWord finds: the whole line, or the sentence's last word at its
/// head.
std::string Lone(std::u32string_view line) { return EncodeUtf8(line.substr(0, line.find(U' '))); }

/// Where a Japanese line from `start` to `end` could have ended with a clause instead, as after 揃えば, or
/// nothing: the last clause end on it, which must leave the line at least half of what it holds, as the
/// layout asks, unless the line ends with a mark of its own.
std::optional<std::size_t> ClauseEndWithin(std::u32string_view text, std::size_t start, std::size_t end) {
  constexpr std::u32string_view kMarks = U"。！？、，；：…」』）";
  const std::vector<bool> clauses = ClauseEnds(text, "ja");
  if (end <= start || end >= text.size() || kMarks.find(text[end - 1]) != kMarks.npos || clauses[end])
    return {};
  const std::vector<bool> breaks = LocaleBreaks(text, "ja");
  for (std::size_t at = end - 1; at > start; --at) {
    if (kMarks.find(text[at - 1]) != kMarks.npos) return {};
    if (clauses[at] && breaks[at])
      return at >= start + (end - start + 1) / 2 ? std::optional(at) : std::nullopt;
  }
  return {};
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

  // Where the line from `from` to `to` could give its first words to the line above and keep two words or
  // more itself: the first place after them at which the rules let a line begin.
  const auto firstGiven = [&](std::size_t from, std::size_t to) -> std::optional<std::size_t> {
    for (std::size_t at = from + 1; at < to; ++at) {
      if (!IsBlank(plain[at - 1]) || IsBlank(plain[at]) || !breaks[at] || ForbiddenBreak(plain, at, column))
        continue;
      const std::u32string_view rest = std::u32string_view(plain).substr(at, to - at);
      const bool keepsTwo = std::ranges::any_of(rest, IsBlank) && !IsLoneWord(rest, plain.substr(0, at));
      return keepsTwo ? std::optional(at) : std::nullopt;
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
    const bool wrapsOn = line + 1 < lines.size() && !endsParagraph;
    if (wrapsOn && japanese) {
      if (const std::optional<std::size_t> clause = ClauseEndWithin(plain, start, at)) {
        const std::u32string moved = plain.substr(*clause, at - *clause) + DecodeUtf8(lines[line + 1]);
        if (!fits || fits(EncodeUtf8(moved)))
          faults.push_back(fmt::format("could end with its clause: {}", Around(plain, *clause)));
      }
    }
    if (written) {
      // A paragraph's first line of one word, where the next could give it a word and keep two itself.
      const std::size_t to = wrapsOn ? next + DecodeUtf8(lines[line + 1]).size() : next;
      const std::u32string_view rest =
          std::u32string_view(plain).substr(next, plain.find(U'\n', next) - next);
      const std::optional<std::size_t> taken = wrapsOn && IsLoneFirstWord(drawn, rest)
                                                   ? firstGiven(next, std::min(to, plain.size()))
                                                   : std::nullopt;
      if (taken && (!fits || fits(EncodeUtf8(plain.substr(start, *taken - 1 - start)))))
        faults.push_back(
            fmt::format("leaves the word \"{}\" alone above \"{}\"", lines[line], lines[line + 1]));
    }
    if (!wrapped) continue;
    const std::u32string_view before = std::u32string_view(plain).substr(0, start);
    const std::string lone = Lone(drawn);
    if (!endsParagraph) {
      // A word between two wrapped lines, which could have shared the line above with its last word, and
      // the lines have been balanced no better.
      const std::optional<std::string> up = given(previousStart, previousEnd, at);
      if (IsLoneWord(drawn, before) && up && (!fits || fits(*up)))
        faults.push_back(fmt::format("leaves the word \"{}\" alone between \"{}\" and \"{}\"", lone,
                                     lines[line - 1], line + 1 < lines.size() ? lines[line + 1] : ""));
      continue;
    }
    if (std::ranges::count_if(drawn, IsLetterOrSign) < 2) {
      faults.push_back(fmt::format("leaves \"{}\" alone on the last line", lines[line]));
      continue;
    }
    const std::optional<std::string> more = given(previousStart, previousEnd, at);
    if (IsLoneWord(drawn, before) && more && (!fits || fits(*more)))
      faults.push_back(fmt::format("leaves the word \"{}\" alone under \"{}\"", lone, lines[line - 1]));
  }
  while (at < plain.size() && IsBlank(plain[at])) ++at;
  if (at < plain.size())
    faults.push_back(fmt::format("draws no line for \"{}\"", EncodeUtf8(plain.substr(at))));
  return faults;
}

}  // namespace vorne::playtest
