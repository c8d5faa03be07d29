#include "engine/text/TextLayout.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "engine/platform/Typeface.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"

namespace vorne {
namespace {

// As fractions of the text's size. The baseline puts capitals in the middle of their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.97f;
/// The empty space above the first line and below the last, which may stick out of the box.
constexpr float kLeading = kLineHeight - 1;
/// Lets a text fit a box that was measured from it.
constexpr float kTolerance = 0.01f;

/// A character measured at the style's own size.
struct Cell {
  TextLayout::Glyph glyph;
  float advance = 0;
  /// Towards the one before, unless a line breaks between them.
  float kerning = 0;
  bool mayBreakAfter = false;
  /// A word of its language goes on after it, though a line may break there.
  bool inWord = false;
  /// A clause of its language ends after it, with no mark to show it.
  bool endsClause = false;

  /// A line may break after it without parting a word.
  bool EndsWord() const { return mayBreakAfter && !inWord; }
  bool EndsLine() const { return glyph.code == U'\n'; }
  bool IsBlank() const { return vorne::IsBlank(glyph.code); }
};

void MarkBreaks(std::vector<Cell>& cells, bool keepTogether) {
  std::u32string codes;
  for (const Cell& cell : cells) codes += cell.glyph.code;
  const std::vector<bool> breaks = LineBreaks(codes, keepTogether);
  const std::vector<bool> words = WordEnds(codes);
  const std::vector<bool> clauses = ClauseEnds(codes);
  for (size_t i = 0; i + 1 < cells.size(); ++i) {
    cells[i].mayBreakAfter = breaks[i + 1];
    cells[i].inWord = !words[i + 1];
    cells[i].endsClause = clauses[i + 1];
  }
}

std::vector<Cell> Measure(std::string_view markup, const TextStyle& style, bool keepTogether) {
  std::vector<Cell> cells;
  for (const StyledChar& each : ParseMarkup(markup)) {
    const char32_t drawn = each.code == U'\n' ? U' ' : each.code;
    Typeface& face = Fonts::FaceFor(drawn, style.bold);
    const float size = each.size.value_or(style.size);
    Cell cell{{&face, each.code, size, 0, each.color, each.italic}, face.Advance(drawn) * size};
    if (!cells.empty() && cells.back().glyph.face == &face && !cells.back().IsBlank() && !cell.IsBlank())
      cell.kerning = face.Kerning(cells.back().glyph.code, each.code) * size;
    cells.push_back(cell);
  }
  if (style.wrap && !cells.empty()) MarkBreaks(cells, keepTogether);
  return cells;
}

struct LineEnd {
  size_t count = 0;
  bool cutsWord = false;
};

/// How many cells go on a line of that width; 0 sets no limit.
LineEnd FindLineEnd(std::span<const Cell> cells, float width) {
  size_t lastBreak = 0;
  float x = -cells[0].kerning;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].EndsLine()) return {i + 1};
    x += cells[i].kerning + cells[i].advance;
    if (width > 0 && i > 0 && x > width + kTolerance && !cells[i].IsBlank())
      return lastBreak > 0 ? LineEnd{lastBreak} : LineEnd{i, true};
    if (cells[i].mayBreakAfter) lastBreak = i + 1;
  }
  return {cells.size()};
}

/// Greedily: as much on each line as fits, from `first` to the end of its paragraph.
std::vector<LineEnd> FillParagraph(std::span<const Cell> cells, size_t first, float width) {
  std::vector<LineEnd> lines;
  size_t end = first;
  do {
    lines.push_back(FindLineEnd(cells.subspan(end), width));
    end += lines.back().count;
  } while (end < cells.size() && !cells[end - 1].EndsLine());
  return lines;
}

/// Ends line `line`, which begins at `start`, at `at` instead, and fills the rest of the paragraph again,
/// unless that takes more lines.
void EndLineAt(std::span<const Cell> cells, std::vector<LineEnd>& lines, size_t line, size_t start, size_t at,
               float width) {
  const std::vector<LineEnd> rest = FillParagraph(cells, at, width);
  if (line + 1 + rest.size() > lines.size()) return;
  lines.resize(line + 1);
  lines[line] = {at - start};
  lines.insert(lines.end(), rest.begin(), rest.end());
}

/// A line that would part a word, as Chinese lines may, ends before it instead, where the paragraph takes no
/// more lines for it and the word is short.
void KeepWordsWhole(std::span<const Cell> cells, std::vector<LineEnd>& lines, size_t first, float width) {
  constexpr size_t kLongestWord = 4;
  size_t start = first;
  for (size_t line = 0; line + 1 < lines.size(); start += lines[line++].count) {
    const size_t end = start + lines[line].count;
    if (lines[line].cutsWord || !cells[end - 1].inWord) continue;
    for (size_t at = end - 1; at > start && at + kLongestWord >= end; --at) {
      if (!cells[at - 1].EndsWord()) continue;
      EndLineAt(cells, lines, line, start, at, width);
      break;
    }
  }
}

/// What a line that began at `at` would follow.
enum class Follows { Words, Clause, Sentence };

Follows WhatItFollows(std::span<const Cell> cells, size_t at) {
  constexpr std::u32string_view kWideSentence = U"。！？";
  constexpr std::u32string_view kWideClause = U"、，；：…";
  constexpr std::u32string_view kNarrowSentence = U".!?";
  constexpr std::u32string_view kNarrowClause = U",;:";
  size_t end = at;
  while (end > 0 && cells[end - 1].IsBlank()) --end;
  if (end == 0) return Follows::Words;
  const char32_t code = cells[end - 1].glyph.code;
  if (kWideSentence.find(code) != kWideSentence.npos) return Follows::Sentence;
  // The narrow marks count only before a space, as "1,5" or "3.7" are numbers.
  if (end < at && kNarrowSentence.find(code) != kNarrowSentence.npos) return Follows::Sentence;
  if (end < at && kNarrowClause.find(code) != kNarrowClause.npos) return Follows::Clause;
  const bool clause = kWideClause.find(code) != kWideClause.npos || cells[end - 1].endsClause;
  return clause ? Follows::Clause : Follows::Words;
}

/// A line that began at `at` would begin a sentence or a clause.
bool FollowsClause(std::span<const Cell> cells, size_t at) {
  return WhatItFollows(cells, at) != Follows::Words;
}

/// A line that can end with a sentence or a clause does, where the paragraph takes no more lines for it.
/// After a clause, the line must keep at least half of what it held, so that no scrap such as "高く、" is
/// left between two lines.
void EndLinesWithClauses(std::span<const Cell> cells, std::vector<LineEnd>& lines, size_t first,
                         float width) {
  size_t start = first;
  for (size_t line = 0; line + 1 < lines.size(); start += lines[line++].count) {
    const size_t half = start + (lines[line].count + 1) / 2;
    for (size_t at = start + lines[line].count - 1; at > start; --at) {
      if (!cells[at - 1].mayBreakAfter || !FollowsClause(cells, at)) continue;
      const bool scrap = at < half && WhatItFollows(cells, at) == Follows::Clause;
      if (!scrap) EndLineAt(cells, lines, line, start, at, width);
      break;
    }
  }
}

size_t CountLetters(std::span<const Cell> cells) {
  return static_cast<size_t>(
      std::ranges::count_if(cells, [](const Cell& cell) { return IsLetterOrSign(cell.glyph.code); }));
}

size_t CountSpaces(std::span<const Cell> cells) {
  while (!cells.empty() && cells.back().IsBlank()) cells = cells.first(cells.size() - 1);
  return static_cast<size_t>(
      std::ranges::count(cells, U' ', [](const Cell& cell) { return cell.glyph.code; }));
}

std::u32string CodesOf(std::span<const Cell> cells) {
  std::u32string codes;
  for (const Cell& cell : cells) codes += cell.glyph.code;
  return codes;
}

/// A single word under a line of several, as "tot." under "Bleibt diesmal", unless it is a sentence of its
/// own: the line above gives it a word whatever that does to the lines' lengths.
bool StandsAlone(std::span<const Cell> cells, size_t before, size_t last, size_t count) {
  return CountSpaces(cells.subspan(before, last - before)) > 0 &&
         IsLoneWord(CodesOf(cells.subspan(last, count)), CodesOf(cells.first(last)));
}

/// A paragraph's line after its first that holds a single word, as "laden" in "Viele heiße Läufe / laden /
/// Spezialschüsse früher.", or a last line that stands alone.
bool HasALoneWord(std::span<const Cell> cells, const std::vector<LineEnd>& lines, size_t first) {
  size_t end = first;
  for (const LineEnd& line : lines) end += line.count;
  if (lines.size() > 1 &&
      IsLoneFirstWord(CodesOf(cells.subspan(first, lines[0].count)),
                      CodesOf(cells.subspan(first + lines[0].count, end - first - lines[0].count))))
    return true;
  for (size_t line = 1, start = first + lines[0].count; line < lines.size(); start += lines[line++].count) {
    const bool last = line + 1 == lines.size();
    const size_t before = start - lines[line - 1].count;
    if (last ? StandsAlone(cells, before, start, lines[line].count)
             : IsLoneWord(CodesOf(cells.subspan(start, lines[line].count)), CodesOf(cells.first(start))))
      return true;
  }
  return false;
}

/// The paragraph from `first` broken into as many lines as `lines`, with as few lone words as may be, and the
/// lines but the last as even as they may be: the least sum of the squares of what each leaves of the width.
/// Only where the rules let a line break, and whole words; none where no such breaks give that many lines.
std::optional<std::vector<LineEnd>> Balance(std::span<const Cell> cells, const std::vector<LineEnd>& lines,
                                            size_t first, float width) {
  size_t end = first;
  for (const LineEnd& line : lines) end += line.count;
  std::vector<size_t> points{first};
  for (size_t at = first + 1; at < end; ++at) {
    if (cells[at - 1].EndsWord()) points.push_back(at);
  }
  points.push_back(end);
  // How wide the cells from `from` to `to` are on a line of their own, without the blanks at its end.
  std::vector<float> x{0};
  for (size_t at = first; at < end; ++at) x.push_back(x.back() + cells[at].kerning + cells[at].advance);
  const auto wide = [&](size_t from, size_t to) {
    while (to > from + 1 && cells[to - 1].IsBlank()) --to;
    return x[to - first] - x[from - first] - cells[from].kerning;
  };
  const std::u32string codes = CodesOf(cells.first(end));
  constexpr float kNone = std::numeric_limits<float>::infinity();
  // More than any evenness is worth, so that the fewest words stand alone.
  const float kLone = 4 * width * width * static_cast<float>(lines.size());
  // cost[l][j]: the least for lines 0 to l, with line l ending at points[j]; from[l][j] where it began.
  std::vector<std::vector<float>> cost(lines.size(), std::vector<float>(points.size(), kNone));
  std::vector<std::vector<size_t>> from(lines.size(), std::vector<size_t>(points.size(), 0));
  for (size_t l = 0; l < lines.size(); ++l) {
    const bool last = l + 1 == lines.size();
    for (size_t j = 1; j < points.size(); ++j) {
      if (last != (j + 1 == points.size())) continue;
      for (size_t i = l == 0 ? 0 : 1; i < j && (l > 0 || i == 0); ++i) {
        const float before = l == 0 ? 0 : cost[l - 1][i];
        const float taken = wide(points[i], points[j]);
        if (before == kNone || taken > width + kTolerance) continue;
        const std::u32string_view line = std::u32string_view(codes).substr(points[i], points[j] - points[i]);
        const bool lone = l > 0 && IsLoneWord(line, std::u32string_view(codes).substr(0, points[i]));
        // A word alone at the head of a paragraph, over this line, reads better than one left at its end.
        const bool loneFirst =
            l == 1 && IsLoneFirstWord(std::u32string_view(codes).substr(first, points[i] - first),
                                      std::u32string_view(codes).substr(points[i]));
        const float slack = last ? 0 : width - taken;
        const float each = slack * slack + (lone ? kLone : 0) + (loneFirst ? kLone / 2 : 0);
        if (before + each < cost[l][j]) {
          cost[l][j] = before + each;
          from[l][j] = i;
        }
      }
    }
  }
  if (cost.back().back() == kNone) return std::nullopt;
  std::vector<LineEnd> balanced(lines.size());
  for (size_t l = lines.size(), j = points.size() - 1; l-- > 0;) {
    const size_t i = from[l][j];
    balanced[l].count = points[j] - points[i];
    j = i;
  }
  return balanced;
}

/// Less than a line needs so as not to look left behind at the end of its paragraph, though no fault: fewer
/// than three characters of the scripts whose every character is a syllable or a word, or a single Japanese
/// phrase (`上乗せ。`), unless they are a sentence of their own; or a number alone.
bool LooksLeftBehind(std::span<const Cell> cells, size_t last, size_t count) {
  constexpr size_t kWideCompany = 3;
  const std::span<const Cell> line = cells.subspan(last, count);
  // Korean spaces its words, so a last line of one word is left behind in it as in the others.
  const bool wide = IsWideScript(line.front().glyph.code) && CountSpaces(line) == 0;
  if (wide && FollowsClause(cells, last)) return false;
  const bool onePhrase =
      BreaksBetweenPhrases() &&
      std::ranges::none_of(line.first(count - 1), [](const Cell& cell) { return cell.mayBreakAfter; });
  if (wide) return CountLetters(line) < kWideCompany || onePhrase;
  return std::ranges::all_of(line, [](const Cell& cell) {
    return !IsLetter(cell.glyph.code) || (cell.glyph.code >= U'0' && cell.glyph.code <= U'9');
  });
}

/// A wrapped paragraph should not end in a line of a single letter or a single word, so the line before
/// gives up words or phrases to it while they fit. It gives them to a line that only looks left behind too,
/// but no more than it keeps itself. `lines` are those of one paragraph, from `first`.
void KeepCompanyOnTheLastLine(std::span<const Cell> cells, std::vector<LineEnd>& lines, size_t first,
                              float width) {
  size_t last = first;
  for (size_t line = 0; line + 1 < lines.size(); ++line) last += lines[line].count;
  while (lines.size() >= 2 && !lines[lines.size() - 2].cutsWord) {
    LineEnd& before = lines[lines.size() - 2];
    LineEnd& after = lines.back();
    const size_t start = last - before.count;
    const bool alone =
        CountLetters(cells.subspan(last, after.count)) < 2 || StandsAlone(cells, start, last, after.count);
    if (!alone && !LooksLeftBehind(cells, last, after.count)) return;
    // A whole word if one fits, else as little as may go.
    size_t pulled = last - 1;
    while (pulled > start && !cells[pulled - 1].EndsWord()) --pulled;
    if (pulled == start || FindLineEnd(cells.subspan(pulled, last + after.count - pulled), width).count !=
                               last + after.count - pulled) {
      pulled = last - 1;
      while (pulled > start && !cells[pulled - 1].mayBreakAfter) --pulled;
    }
    const size_t count = last + after.count - pulled;
    if (pulled == start || FindLineEnd(cells.subspan(pulled, count), width).count != count) return;
    if (!alone &&
        CountLetters(cells.subspan(start, pulled - start)) < CountLetters(cells.subspan(pulled, count)))
      return;
    before.count = pulled - start;
    after.count = count;
    last = pulled;
  }
}

/// The lines of a text, each as many cells as it takes.
std::vector<LineEnd> BreakLines(std::span<const Cell> cells, float width) {
  std::vector<LineEnd> all;
  for (size_t first = 0; first < cells.size();) {
    std::vector<LineEnd> paragraph = FillParagraph(cells, first, width);
    if (width > 0) {
      KeepWordsWhole(cells, paragraph, first, width);
      EndLinesWithClauses(cells, paragraph, first, width);
      if (HasALoneWord(cells, paragraph, first)) {
        if (auto balanced = Balance(cells, paragraph, first, width)) paragraph = std::move(*balanced);
      }
      KeepCompanyOnTheLastLine(cells, paragraph, first, width);
    }
    all.insert(all.end(), paragraph.begin(), paragraph.end());
    for (const LineEnd& line : paragraph) first += line.count;
  }
  return all;
}

void AddLine(TextLayout& layout, std::span<const Cell> cells, std::size_t first, float scale) {
  TextLayout::Line& line = layout.lines.emplace_back();
  line.first = first;
  line.count = cells.size();
  float tallest = 0;
  float x = -cells[0].kerning * scale;
  for (const Cell& cell : cells) {
    TextLayout::Glyph glyph = cell.glyph;
    glyph.size *= scale;
    glyph.x = x + cell.kerning * scale;
    x = glyph.x + cell.advance * scale;
    if (!cell.EndsLine() || cells.size() == 1) tallest = std::max(tallest, glyph.size);
    if (cell.IsBlank()) continue;
    line.glyphs.push_back(glyph);
    line.width = x;
  }
  line.baseline = layout.size.y + tallest * kBaseline;
  layout.size = {std::max(layout.size.x, line.width), layout.size.y + tallest * kLineHeight};
}

TextLayout LayOutAt(float size, std::span<const Cell> cells, const TextStyle& style, Vec2 box) {
  const float scale = size / style.size;
  TextLayout layout{.fittedSize = size};
  std::size_t first = 0;
  for (const LineEnd& line : BreakLines(cells, style.wrap ? box.x / scale : 0)) {
    AddLine(layout, cells.subspan(first, line.count), first, scale);
    layout.overflows |= line.cutsWord;
    first += line.count;
  }
  layout.overflows |= box.x > 0 && layout.size.x > box.x + 2 * kTolerance;
  layout.overflows |= box.y > 0 && layout.size.y - size * kLeading > box.y + kTolerance;
  return layout;
}

/// A line of a single letter that the text wraps on from, as "全" before "ダメージ+20%。" in a narrow box.
/// The last line gets company from the line above, but no more fits on an earlier one.
bool StrandsALetter(const TextLayout& layout, std::span<const Cell> cells) {
  for (std::size_t line = 0; line + 1 < layout.lines.size(); ++line) {
    const TextLayout::Line& each = layout.lines[line];
    const std::span<const Cell> drawn = cells.subspan(each.first, each.count);
    if (!drawn.back().EndsLine() && CountLetters(drawn) < 2) return true;
  }
  return false;
}

/// A paragraph's last line of a single word under a line of several, or a line of a single word between two
/// that wrap, which no balancing could mend at this size, as "Glocken" under "Gasse der stummen" in a narrow
/// box; with `head`, one at the head of a paragraph too.
bool LeavesAWordAlone(const TextLayout& layout, std::span<const Cell> cells, bool head) {
  for (std::size_t line = 1; line < layout.lines.size(); ++line) {
    const TextLayout::Line& each = layout.lines[line];
    const TextLayout::Line& above = layout.lines[line - 1];
    const bool last = line + 1 == layout.lines.size() || cells[each.first + each.count - 1].EndsLine();
    if (cells[above.first + above.count - 1].EndsLine()) continue;
    if (head && (above.first == 0 || cells[above.first - 1].EndsLine())) {
      size_t end = each.first;
      while (end < cells.size() && !cells[end].EndsLine()) ++end;
      if (IsLoneFirstWord(CodesOf(cells.subspan(above.first, above.count)),
                          CodesOf(cells.subspan(each.first, end - each.first))))
        return true;
    }
    const bool alone =
        last ? StandsAlone(cells, above.first, each.first, each.count)
             : IsLoneWord(CodesOf(cells.subspan(each.first, each.count)), CodesOf(cells.first(each.first)));
    if (alone) return true;
  }
  return false;
}

/// No letter stranded and no word alone. A word alone at the head of a paragraph counts only in a box of
/// fixed height: one that grows with its text, as a balloon does, would grow wider with the one longer line
/// that mends it, into what is beside it.
bool ReadsWell(const TextLayout& layout, std::span<const Cell> cells, Vec2 box) {
  return !StrandsALetter(layout, cells) && !LeavesAWordAlone(layout, cells, box.y > 0);
}

/// How small a text may shrink to read well, to the nearest pixel: to keep a letter or a word from standing
/// alone on a line, to keep words together, and to take no more lines than its language's breaks alone would
/// break it into.
float LeastSizeToReadWell(const TextStyle& style) {
  constexpr float kShrinkToReadWell = 0.9f;
  return std::round(style.size * kShrinkToReadWell);
}

/// As large as it fits, from the style's size down, and a little smaller where that keeps a letter or a word
/// from standing alone on a line.
TextLayout Fit(std::span<const Cell> cells, const TextStyle& style, Vec2 box) {
  std::optional<TextLayout> lonely;
  for (float size = style.size;; size = std::max(size - 1, style.minSize)) {
    TextLayout layout = LayOutAt(size, cells, style, box);
    const bool fits = !layout.overflows;
    if (fits && (!style.wrap || ReadsWell(layout, cells, box))) return layout;
    if (fits && !lonely) lonely = std::move(layout);
    if (lonely && size - 1 < LeastSizeToReadWell(style)) return *lonely;
    if (size <= style.minSize) return lonely ? *lonely : layout;
  }
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box) {
  // It shrinks rather than take more lines than the language alone would break it into. A box too narrow
  // for the rules at the least size gets the breaks of the language alone, and the gallery's check tells of
  // it.
  const std::vector<Cell> cells = Measure(markup, style, true);
  TextLayout layout = Fit(cells, style, box);
  if (!style.wrap) return layout;
  const TextLayout loose = Fit(Measure(markup, style, false), style, box);
  const float least = LeastSizeToReadWell(style);
  if (layout.overflows || layout.fittedSize < least)
    return !loose.overflows && (layout.overflows || loose.fittedSize > layout.fittedSize) ? loose : layout;
  for (float size = layout.fittedSize; size >= least && layout.lines.size() > loose.lines.size(); --size) {
    TextLayout smaller = LayOutAt(size, cells, style, box);
    if (!smaller.overflows && smaller.lines.size() <= loose.lines.size() && ReadsWell(smaller, cells, box))
      return smaller;
  }
  return layout;
}

}  // namespace vorne
