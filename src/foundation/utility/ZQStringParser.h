#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/utility/TableList.h"
#include "foundation/utility/ZQGuarded.h"

namespace vorne::ZQ {

/// Reads and writes sheets: lines of tab-separated cells under a header, without any quoting.
class ZQStringParser {
 public:
  /// What to do about a cell that has no column to go to. It is dropped either way.
  enum class StrayCells { Report, Ignore };

  /// The header is the first line that begins with `firstColumnKey`. False if the text has no line.
  static bool ParseCSVToTableList(std::string_view csvText, TableList& csvTableList,
                                  std::string_view firstColumnKey = "",
                                  StrayCells strays = StrayCells::Report);
  /// Without `sortOrderList` the columns are the first row's; false if there is neither.
  static bool ParseTableListToCSV(const TableList& csvTableList, std::string& csvText,
                                  const std::vector<std::string>& sortOrderList = {});

  // These return false, and leave `value` alone, for an empty text. The numbers skip whatever is not a
  // digit, a point or a sign.
  static bool ParseToInt(int& value, std::string_view inValue);
  static bool ParseToFloat(float& value, std::string_view inValue);
  static bool ParseToDouble(double& value, std::string_view inValue);
  static bool ParseToInt(ZQInt& value, std::string_view inValue);
  static bool ParseToFloat(ZQFloat& value, std::string_view inValue);
  static bool ParseToDouble(ZQDouble& value, std::string_view inValue);
  static bool ParseToString(std::string& value, std::string_view inValue);
  static bool ParseToBool(bool& value, std::string_view inValue);
  static bool IsCompareString(std::string_view inValue, std::string_view checkString,
                              std::string* value = nullptr);

  /// Spells tabs and line breaks as `\t` and `\n`, so that a cell can hold them, and back.
  static std::string ParseEncryptSpecialCharacters(std::string_view text);
  static std::string ParseDecryptSpecialCharacters(std::string_view text);
};

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace vorne::ZQ
