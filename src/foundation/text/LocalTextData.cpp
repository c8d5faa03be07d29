/*
 * Looks texts up by key and language column, and merges sheets for translators. Lookups share one
 * table in a single holder: CheckInit makes the holder, SetLocalText fills it, and until then
 * FindRow finds nothing. The merging helpers read the packaged sheets themselves and leave that
 * table alone.
 */
#include "foundation/text/LocalTextData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/data/DataManager.h"
#include "foundation/text/DataIOManager.h"
#include "foundation/text/LocalTextDataIOManager.h"
#include "foundation/utility/ZQStringParser.h"

namespace vorne {
namespace {

using Column = LocalTextDataIOManager::BaseLocalTextKey;
using ZQ::ZQ_LANGUAGE;
using ZQ::ZQStringParser;

// The predicate keeps a view of the key and not a copy, so the key's text must outlive it.
auto WithKey(std::string_view key) {
  return [key](const TableRow& row) { return row.Text(Column::id) == key; };
}

/// Merges packaged sheets by key, later ones winning, and writes `columns` of them, or all they have.
bool WriteMerged(const std::vector<std::string>& sheets, std::vector<std::string> columns,
                 const std::filesystem::path& output) {
  // Taken before the loop, because `columns` grows there as new columns turn up.
  const bool allColumns = columns.empty();
  TableList merged;
  for (const std::string& sheet : sheets) {
    // By file name alone: the folder is the usual one, whatever the case of its letters.
    const std::string name = std::filesystem::path(sheet).filename().string();
    TableList rows;
    // The parser's result is not looked at, so one unreadable sheet does not stop the merge.
    ZQStringParser::ParseCSVToTableList(DataIOManager::LoadFileFromResources(name).value_or(""), rows,
                                        Column::id);
    for (const TableRow& row : rows) {
      // A new key is added at the end, so the output keeps the order in which keys first appear.
      const auto known = std::ranges::find_if(merged, WithKey(row.Text(Column::id)));
      TableRow& target = known == merged.end() ? merged.emplace_back() : *known;
      for (const auto& [column, text] : row.Cells()) {
        // An empty cell never erases: if the first sheet has "Ja" under DE and the second has
        // nothing there, "Ja" stays.
        if (!text.empty()) target.Set(column, text);
        if (allColumns && std::ranges::count(columns, column) == 0) columns.push_back(column);
      }
    }
  }
  std::string text;
  return ZQStringParser::ParseTableListToCSV(merged, text, columns) && Files::Write(output, text);
}

}  // namespace

std::unique_ptr<LocalTextData> LocalTextData::instance;

LocalTextData& LocalTextData::CheckInit() {
  if (!instance) instance = std::make_unique<LocalTextData>();
  return *instance;
}

// Scans from the top, so the first of two rows with the same key wins. The pointer leads into the
// shared table; don't keep it past a SetLocalText or ClearText.
const TableRow* LocalTextData::FindRow(std::string_view textID) {
  const SharedTable& table = CheckInit().localText;
  if (!table) return nullptr;
  const auto row = std::ranges::find_if(*table, WithKey(textID));
  return row == table->end() ? nullptr : &*row;
}

bool LocalTextData::HasText(std::string_view textID) { return FindRow(textID) != nullptr; }

std::string LocalTextData::GetLocalText(std::string_view textID, std::string_view fieldName) {
  if (fieldName.empty() && DataManager::Instance()) fieldName = DataManager::Instance()->_languageKey();
  const TableRow* row = FindRow(textID);
  // A missing row and a missing column end in the same error. A cell that is there but empty is
  // returned without one. In the sheet a line break is written as a backslash and an "n", which
  // are replaced here.
  if (const std::string* cell = row ? row->Find(fieldName) : nullptr)
    return ZQ::ReplaceAll(*cell, "\\n", "\n");
  Log::Error(fmt::format("key error : {}", textID));
  return {};
}

ZQ_LANGUAGE LocalTextData::CheckLanguage() {
  switch (Platform::Get().Language()) {
    case SystemLanguage::Korean: return ZQ_LANGUAGE::KOREAN;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return ZQ_LANGUAGE::Chinese;
    case SystemLanguage::ChineseTraditional: return ZQ_LANGUAGE::ChineseTraditional;
    case SystemLanguage::Japanese: return ZQ_LANGUAGE::Japanese;
    case SystemLanguage::Portuguese: return ZQ_LANGUAGE::Portuguese;
    case SystemLanguage::Russian: return ZQ_LANGUAGE::Russian;
    case SystemLanguage::Spanish: return ZQ_LANGUAGE::Spanish;
    case SystemLanguage::Turkish: return ZQ_LANGUAGE::Turkish;
    case SystemLanguage::German: return ZQ_LANGUAGE::German;
    case SystemLanguage::French: return ZQ_LANGUAGE::French;
    default: return ZQ_LANGUAGE::ENGLISH;  // Italian too: its column is not offered.
  }
}

const char* LocalTextData::ColumnOf(ZQ_LANGUAGE language) {
  // The enum's value is the index, so this order must follow ZQ_LANGUAGE. A negative value turns
  // into a huge index and so falls back to English as well.
  static constexpr std::array kColumns = {Column::kor, "zh_CN", Column::eng, "zh_TW", "IT", "JA",
                                          "PT",        "RU",    "ES",        "TR",    "DE", "FR"};
  const auto index = static_cast<std::size_t>(language);
  return index < kColumns.size() ? kColumns[index] : Column::eng;
}

bool LocalTextData::LocalTextHelp(const std::filesystem::path& output) {
  return WriteMerged({"datastorage/LocalText", "datastorage/LocalText2"}, {}, output);
}

bool LocalTextData::LocalTextHelp2(const std::filesystem::path& output) {
  return WriteMerged({"datastorage/LocalText"}, {Column::id, Column::eng}, output);
}

bool LocalTextData::LocalTextHelp3(const std::filesystem::path& output) {
  std::vector<std::string> sheets;
  // Higher numbers are merged later: a cell filled in both "3" and "7" comes out as "7" has it.
  for (int number = 0; number <= 8; ++number) sheets.push_back("datastorage/" + std::to_string(number));
  return WriteMerged(sheets, {}, output);
}

}  // namespace vorne
