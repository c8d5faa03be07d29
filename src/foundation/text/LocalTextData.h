#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/utility/TableList.h"
#include "foundation/utility/ZQLanguage.h"

namespace vorne {

using SharedTable = std::shared_ptr<const TableList>;

/// Holds the text sheet: a row for each key, a column for each language. Screens use LocalText().
class LocalTextData {
 public:
  /// An empty `fieldName` is the player's language. What is missing logs an error and reads as empty.
  static std::string GetLocalText(std::string_view textID, std::string_view fieldName);
  static bool HasText(std::string_view textID);
  static void SetLocalText(SharedTable table) { CheckInit().localText = std::move(table); }
  static void ClearText() { CheckInit().ClearLocalText(); }

  /// The language to show on this machine.
  static ZQ::ZQ_LANGUAGE CheckLanguage();
  /// The sheet's column for a language.
  static const char* ColumnOf(ZQ::ZQ_LANGUAGE language);

  // Aids for translators. Each writes a sheet to `output` and says whether it could.
  /// "LocalText", with the cells of "LocalText2" laid over it.
  static bool LocalTextHelp(const std::filesystem::path& output);
  /// The keys and the English column alone.
  static bool LocalTextHelp2(const std::filesystem::path& output);
  /// The translators' sheets "0" to "8", merged by key.
  static bool LocalTextHelp3(const std::filesystem::path& output);

 private:
  /// The one holder, made on first use.
  static LocalTextData& CheckInit();
  void ClearLocalText() { localText.reset(); }
  static const TableRow* FindRow(std::string_view textID);

  static std::unique_ptr<LocalTextData> instance;
  SharedTable localText;
};

}  // namespace vorne
