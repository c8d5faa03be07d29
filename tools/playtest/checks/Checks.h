#pragma once

#include <filesystem>

#include "foundation/utility/TableList.h"

namespace vorne {
struct GameTables;
}

/// Holds the game's content against its code and against itself. Each check logs an error for what it finds.
namespace vorne::playtest {

/// Every cell is there, has the English cell's placeholders, and can be drawn in its language's font.
void CheckTextSheet(const TableList& sheet);

/// What describes a passive skill, a goal or the blessing gives the number in its table, in every language.
void CheckDescriptions(const GameTables& tables);

/// Every text and sound that the code under `sourceFolder` names, or builds from a number, exists.
void CheckNamesInCode(const std::filesystem::path& sourceFolder);

/// The clips give the rules the events that they wait for, and hold every state that a sequence plays.
void CheckClips(const GameTables& tables);

}  // namespace vorne::playtest
