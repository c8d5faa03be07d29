#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utility/TableList.h"
#include "foundation/utility/ZQCallback.h"

namespace vorne {

/// Loads packaged sheets, and keeps plain files beside the saves: "HV<name>.hvd" for a sheet and
/// "HV<name>.hvx" for XML.
class DataIOManager {
 public:
  static constexpr const char* PATH_RESOURCE = "DataStorage/";

  using LoadForBaseCallback = ZQ::ZQCallbackBoolFromT<TableList>;

  struct LoadForBaseParameters {
    std::string sheetname = {};
    LoadForBaseCallback loadForBase = {};
    std::string firstColumnName = {};
  };

  /// Throws, naming the file, unless the package has a text sheet that opens and begins with its header.
  static void RequireTexts();
  /// Loads the text sheet. If that fails, the texts stay as they were.
  static void LoadBaseAll(ZQ::ZQCallbackOnFinish successCallback = {});
  static void LoadBaseLocalText(const ZQ::ZQCallbackOnFinish& finish);
  static void LoadForBaseMulti(const ZQ::ZQCallbackOnFinish& finish,
                               const std::vector<LoadForBaseParameters>& sheets);
  /// Parses a packaged sheet and leaves a plain copy of it in storage. The copy is never a source.
  static bool LoadForBase(const std::string& storageName, const std::string& resourceName, TableList& table,
                          std::string_view firstColumnName = "");

  static std::optional<std::string> LoadCSVFromStorage(const std::string& name);
  static std::optional<std::string> LoadFileFromStorage(const std::string& name, const std::string& prefix,
                                                        const std::string& extension);
  static std::optional<std::string> LoadFileFromResources(const std::string& name);
  /// The stored text, or else the packaged one, which is then stored.
  static std::optional<std::string> LoadXMLFromStorage(const std::string& name);
  static bool LoadForUser(const std::string& name, TableList& table);

  static bool SaveCSVToStorage(const std::string& name, std::string_view text);
  static bool SaveForBase(const std::string& name, std::string_view bytes);
  /// Enciphered bytes are stored plain.
  static bool SaveFileToStorage(const std::string& name, std::string_view bytes, const std::string& prefix,
                                const std::string& extension);
  static bool SaveCSVToStorageForFullName(const std::string& name, std::string_view text);
  static bool SaveXmlToStorageForFullName(const std::string& name, std::string_view text);
  static bool SaveXmlToStorage(const std::string& name, std::string_view text);
  static bool SaveForUser(const std::string& name, const TableList& table,
                          const std::vector<std::string>& columns);

  static bool IsExistCSVFromStorage(const std::string& name);
  static bool IsExistXMLFromStorage(const std::string& name);

  // There is no server to bring sheets up to date from: these start nothing and never call back.
  static void SyncForBase(const std::string&, const ZQ::ZQCallbackOnFinish&,
                          const ZQ::ZQCallbackVoidFromVoid& = {}) {}
  static void SyncForBaseMulti(const ZQ::ZQCallbackOnFinish&, const std::vector<std::string>&) {}
};

}  // namespace vorne
