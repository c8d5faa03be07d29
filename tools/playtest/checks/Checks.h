#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utility/TableList.h"
#include "foundation/utility/ZQLanguage.h"

namespace vorne {
struct GameTables;
class Label;
class Node;
}  // namespace vorne

/// Holds the game's content against its code and against itself. Each check logs an error for what it finds.
namespace vorne::playtest {

/// The columns of the text sheet, as many as there are languages.
inline constexpr int kLanguages = static_cast<int>(ZQ::ZQ_LANGUAGE::French) + 1;

/// Every cell is there, has the English cell's placeholders, and can be drawn in its language's font.
void CheckTextSheet(const TableList& sheet);

/// What is wrong with the marks between the digits of the numbers in `text`, as `column` writes them: a mark
/// that it does not use, its mark for thousands standing for a decimal one ("3.6" in German), or, against its
/// `english` cell when there is one, its decimal mark parting thousands ("10,000" in German) or thousands
/// parted by a space at which a line may break.
std::vector<std::string> NumberMarkFaults(std::string_view text, std::string_view column,
                                          const std::string* english = nullptr);

/// What is wrong with the marks of the numbers that `label` draws, as `column` writes them.
std::vector<std::string> DrawnNumberFaults(const Label& label, std::string_view column);

/// Every label under `root` writes its numbers with the marks of `column`.
void CheckNumbersDrawn(const Node& root, std::string_view column);

/// What describes a passive skill, a goal or the blessing gives the number in its table, in every language.
void CheckDescriptions(const GameTables& tables);

/// Every text and sound that the code under `sourceFolder` names, or builds from a number, exists.
void CheckNamesInCode(const std::filesystem::path& sourceFolder);

/// What is wrong with where a text of a column of the text sheet breaks into `lines` (as drawn, without
/// tags): a Japanese line that begins inside a phrase, a break at a no-break space or one that the layout's
/// rules forbid (a short word or a number parted from the word after it, a short compound split, a line that
/// opens with a minus sign), or a wrapped paragraph whose last line is left with a single letter, or with a
/// single word that is no sentence of its own under a line that could give it a word: one that `fits` beside
/// it, or any without `fits`. Breaks that the text itself writes may fall anywhere but inside a number and
/// its unit.
std::vector<std::string> LineFaults(std::string_view column, std::string_view text,
                                    std::span<const std::string> lines,
                                    const std::function<bool(std::string_view line)>& fits = {});

/// The clips give the rules the events that they wait for, and hold every state that a sequence plays.
void CheckClips(const GameTables& tables);

}  // namespace vorne::playtest
