#pragma once

#include "foundation/text/DataContainer.h"
#include "foundation/text/LocalTextData.h"

namespace vorne {

/// Names the text sheet for the loader, and hands the loaded table to those who hold it.
class LocalTextDataIOManager {
 public:
  static constexpr const char* SHEETNAME_LOCALTEXT = "LocalText";

  struct BaseLocalTextKey {
    static constexpr const char* id = "ID";
    static constexpr const char* eng = "en_US";
    static constexpr const char* kor = "ko_KR";
  };

  /// One sheet holds every language.
  static const char* GetSheetNameByLanguage() { return SHEETNAME_LOCALTEXT; }
  static const char* baseLocalTextFirstKey() { return BaseLocalTextKey::id; }

  static bool LoadBaseLocalTextFromTable(TableList table) {
    DataContainer::localTextDataInfoTableList = std::make_shared<const TableList>(std::move(table));
    LocalTextData::SetLocalText(DataContainer::localTextDataInfoTableList);
    return true;
  }
};

}  // namespace vorne
