#include "foundation/utility/ZQStringParser.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/Log.h"
#include "foundation/utility/Numbers.h"
#include "foundation/utility/ZQDebug.h"

namespace vorne::ZQ {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

/// The header's column names, each with whether a column before it has the same name: a row keeps only
/// the first of those cells. Known once for the sheet, so that a row is read in one pass over its cells.
std::vector<std::pair<std::string, bool>> ColumnsOf(std::vector<std::string> names) {
  std::vector<std::pair<std::string, bool>> columns;
  std::unordered_set<std::string_view> seen;
  columns.reserve(names.size());
  for (std::string& name : names) columns.emplace_back(std::move(name), false);
  for (auto& [name, repeated] : columns) repeated = !seen.insert(name).second;
  return columns;
}

TableRow ReadRow(const std::vector<std::pair<std::string, bool>>& columns,
                 const std::vector<std::string>& cells, ZQStringParser::StrayCells strays) {
  TableRow row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i < columns.size() && !columns[i].second)
      row.Add(columns[i].first, cells[i]);
    else if (strays == ZQStringParser::StrayCells::Report)
      Log::Error(fmt::format("cell {} of the row \"{}\" has no column of its own", i + 1, cells.front()));
  }
  return row;
}

std::string NumberPart(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits,
                [](char c) { return std::string_view("0123456789.-+").find(c) == std::string::npos; });
  return digits;
}

template <class Plain, class Target, class Parsed>
bool Assign(Target& value, const std::optional<Parsed>& parsed) {
  if (parsed) value = static_cast<Plain>(*parsed);
  return parsed.has_value();
}

}  // namespace

bool ZQStringParser::ParseCSVToTableList(std::string_view csvText, TableList& csvTableList,
                                         std::string_view firstColumnKey, StrayCells strays) {
  csvTableList.clear();
  std::vector<std::string> lines = Split(ReplaceAll(csvText, "\r", ""), '\n');
  std::erase(lines, "");
  if (lines.empty()) {
    ZQDebug::CoreLogWarning("ZQStringParser.ParseCSVToTableList : the text has no line.");
    return false;
  }
  std::vector<std::pair<std::string, bool>> columns;
  for (const std::string& line : lines) {
    if (!columns.empty())
      csvTableList.push_back(ReadRow(columns, Split(line, '\t'), strays));
    else if (line.starts_with(firstColumnKey))
      columns = ColumnsOf(Split(line, '\t'));
  }
  return true;
}

bool ZQStringParser::ParseTableListToCSV(const TableList& csvTableList, std::string& csvText,
                                         const std::vector<std::string>& sortOrderList) {
  csvText.clear();
  std::vector<std::string> columns = sortOrderList;
  if (columns.empty()) {
    if (csvTableList.empty()) {
      ZQDebug::CoreLogWarning("ZQStringParser.ParseTableListToCSV : csvTableList is null or 0.");
      return false;
    }
    for (const auto& cell : csvTableList.front().Cells()) columns.push_back(cell.first);
  }
  csvText = fmt::to_string(fmt::join(columns, "\t"));
  for (const TableRow& row : csvTableList) {
    char separator = '\n';
    for (const std::string& column : columns) {
      csvText += std::exchange(separator, '\t');
      csvText += row.Text(column);
    }
  }
  return true;
}

bool ZQStringParser::ParseToInt(int& value, std::string_view inValue) {
  return Assign<int>(value, ParseWhole(NumberPart(inValue)));
}

bool ZQStringParser::ParseToFloat(float& value, std::string_view inValue) {
  return Assign<float>(value, ParseNumber(NumberPart(inValue)));
}

bool ZQStringParser::ParseToDouble(double& value, std::string_view inValue) {
  return Assign<double>(value, ParseNumber(NumberPart(inValue)));
}

bool ZQStringParser::ParseToInt(ZQInt& value, std::string_view inValue) {
  return Assign<int>(value, ParseWhole(NumberPart(inValue)));
}

bool ZQStringParser::ParseToFloat(ZQFloat& value, std::string_view inValue) {
  return Assign<float>(value, ParseNumber(NumberPart(inValue)));
}

bool ZQStringParser::ParseToDouble(ZQDouble& value, std::string_view inValue) {
  return Assign<double>(value, ParseNumber(NumberPart(inValue)));
}

bool ZQStringParser::ParseToString(std::string& value, std::string_view inValue) {
  if (inValue.empty()) return false;
  value = inValue;
  return true;
}

bool ZQStringParser::ParseToBool(bool& value, std::string_view inValue) {
  if (inValue.empty()) return false;
  value = inValue.starts_with('t') || inValue.starts_with('T');
  return true;
}

bool ZQStringParser::IsCompareString(std::string_view inValue, std::string_view checkString,
                                     std::string* value) {
  if (value) ParseToString(*value, inValue);
  return !inValue.empty() && inValue == checkString;
}

std::string ZQStringParser::ParseEncryptSpecialCharacters(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "\t", "\\t"), "\n", "\\n");
}

std::string ZQStringParser::ParseDecryptSpecialCharacters(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "\\t", "\t"), "\\n", "\n");
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
    result.append(text.substr(0, at)).append(to);
  return result.append(text);
}

}  // namespace vorne::ZQ
