/*
 * Moves sheets and XML text between the package, storage and memory. The launch load runs from
 * LoadBaseAll through LoadBaseLocalText and LoadForBaseMulti to LoadForBase, which reads, copies
 * and parses one sheet, and the table then goes to that sheet's own callback. Reads pass through
 * ZQSecurity::Open, and saves end in SaveFileToStorage. The functions keep no state between calls.
 * A failure comes back as false or as an empty optional; RequireTexts throws instead.
 */
#include "foundation/text/DataIOManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/text/LocalTextDataIOManager.h"
#include "foundation/utility/ZQDebug.h"
#include "foundation/utility/ZQSecurity.h"
#include "foundation/utility/ZQStorage.h"
#include "foundation/utility/ZQStringParser.h"

namespace vorne {
namespace {

using ZQ::ZQDebug;
using ZQ::ZQSecurity;
using ZQ::ZQStorage;
using ZQ::ZQStringParser;

// These three make up the stored file names, so changing one leaves the files already saved under
// the old name unfound.
constexpr const char* kPrefix = "HV";
constexpr const char* kSheetExtension = ".hvd";
constexpr const char* kXmlExtension = ".hvx";

}  // namespace

void DataIOManager::RequireTexts() {
  // The launch reads the sheet into rows a moment later; a second reading here would only double the wait.
  const std::string sheet = LocalTextDataIOManager::GetSheetNameByLanguage();
  // An unreadable file becomes empty text, so a missing sheet meets the same test and exception as
  // a broken one.
  const std::string text = ZQ::DecodeText(LoadFileFromResources(sheet).value_or(""));
  // A sheet is a header whose first cell is the key column, then at least one row.
  const std::string header = std::string(LocalTextDataIOManager::baseLocalTextFirstKey()) + '\t';
  // The tab in the header keeps a first column such as "IDX" from passing as "ID". After the first
  // line feed something other than line breaks must follow: "ID\ten_US\r\n\r\n" is refused,
  // "ID\ten_US\nA" passes.
  const std::size_t rows = text.find('\n');
  if (!text.starts_with(header) || rows == std::string::npos ||
      text.find_first_not_of("\r\n", rows) == std::string::npos)
    throw std::runtime_error(ZQ::ResourcePath(PATH_RESOURCE + sheet).string() + " is missing or broken");
}

void DataIOManager::LoadBaseAll(ZQ::ZQCallbackOnFinish successCallback) {
  // A further base load belongs in this list; the callback would still be called just once for all
  // of them.
  ZQ::ZQCallback::JoinRequest(std::move(successCallback), {&LoadBaseLocalText});
}

void DataIOManager::LoadBaseLocalText(const ZQ::ZQCallbackOnFinish& finish) {
  const LoadForBaseParameters sheet{LocalTextDataIOManager::GetSheetNameByLanguage(),
                                    &LocalTextDataIOManager::LoadBaseLocalTextFromTable,
                                    LocalTextDataIOManager::baseLocalTextFirstKey()};
  Log::Info(sheet.sheetname);
  Log::Info(sheet.firstColumnName);
  LoadForBaseMulti(finish, {sheet});
}

// A sheet that fails does not stop the ones after it, and those that loaded stay loaded even when
// `finish` hears false. A sheet without a `loadForBase` callback counts as failed, since nobody
// would take its table.
void DataIOManager::LoadForBaseMulti(const ZQ::ZQCallbackOnFinish& finish,
                                     const std::vector<LoadForBaseParameters>& sheets) {
  Log::Info("LoadForBaseMulti");
  std::size_t loaded = 0;
  for (const LoadForBaseParameters& sheet : sheets) {
    const std::string prefix = "DataIOManager.LoadForBaseMulti : " + sheet.sheetname;
    ZQDebug::CoreLog(prefix + " : Try !!!");
    TableList table;
    if (!LoadForBase(sheet.sheetname, sheet.sheetname, table, sheet.firstColumnName))
      ZQDebug::CoreLog(prefix + " : Fail Load Table.");
    else if (!sheet.loadForBase || !sheet.loadForBase(std::move(table)))
      ZQDebug::CoreLog(prefix + " : Fail Parse Info");
    else
      ++loaded;
  }
  // Called before this function returns. An empty list counts as success, as 0 == 0.
  if (finish) finish(loaded == sheets.size());
}

bool DataIOManager::LoadForBase(const std::string& storageName, const std::string& resourceName,
                                TableList& table, std::string_view firstColumnName) {
  Log::Info("LoadforBase Called");
  // Cleared before the read, so a caller that ignores the result finds an empty table and not the
  // rows of an earlier sheet.
  table.clear();
  const std::optional<std::string> text = LoadFileFromResources(resourceName);
  if (!text) {
    ZQDebug::LogWarning("DataIOManager.LoadForBase : Can't Read Init Data( " + resourceName + " )");
    return false;
  }
  // The copy holds the text as it was read, before DecodeText. Its result is not looked at, so a
  // full disk does not fail the load.
  SaveCSVToStorage(storageName, *text);
  Log::Info(fmt::format("Loaded CSV String : {}", *text));
  return ZQStringParser::ParseCSVToTableList(ZQ::DecodeText(*text), table, firstColumnName);
}

std::optional<std::string> DataIOManager::LoadCSVFromStorage(const std::string& name) {
  return LoadFileFromStorage(name, kPrefix, kSheetExtension);
}

std::optional<std::string> DataIOManager::LoadFileFromStorage(const std::string& name,
                                                              const std::string& prefix,
                                                              const std::string& extension) {
  return ZQSecurity::Open(ZQStorage::LoadToBytes(prefix + name + extension));
}

std::optional<std::string> DataIOManager::LoadFileFromResources(const std::string& name) {
  return ZQSecurity::Open(ZQ::LoadResource(PATH_RESOURCE + name));
}

std::optional<std::string> DataIOManager::LoadXMLFromStorage(const std::string& name) {
  std::optional<std::string> text = LoadFileFromStorage(name, kPrefix, kXmlExtension);
  // The package is read only when storage gave nothing. What it gives is stored at once, so the
  // next call finds the stored text, which from then on wins over the packaged one.
  if (!text && (text = LoadFileFromResources(name))) SaveXmlToStorage(name, *text);
  if (text)
    Log::Info(fmt::format("Loaded XML String : {}", *text));
  else
    ZQDebug::LogWarning("DataIOManager.LoadXMLFromStorage : Can't Read Init Data( " + name + " )");
  return text;
}

bool DataIOManager::LoadForUser(const std::string& name, TableList& table) {
  table.clear();
  // Unlike LoadForBase, this parses the stored text without DecodeText and names no first column.
  if (const auto text = LoadCSVFromStorage(name)) return ZQStringParser::ParseCSVToTableList(*text, table);
  ZQDebug::Log("DataIOManager.LoadForUser : No User Data( " + name + " )");
  return false;
}

bool DataIOManager::SaveCSVToStorage(const std::string& name, std::string_view text) {
  return SaveFileToStorage(name, text, kPrefix, kSheetExtension);
}

bool DataIOManager::SaveForBase(const std::string& name, std::string_view bytes) {
  return SaveCSVToStorage(name, bytes);
}

bool DataIOManager::SaveFileToStorage(const std::string& name, std::string_view bytes,
                                      const std::string& prefix, const std::string& extension) {
  // If deciphering yields no value, nothing is written and the result is false, so a file already
  // stored under that name stays as it was.
  const std::optional<std::string> plain =
      ZQSecurity::IsEncryptedByZQAES(bytes) ? ZQSecurity::DecryptBytesByZQAES(bytes) : std::string(bytes);
  return plain && ZQStorage::SaveFromBytes(*plain, prefix + name + extension);
}

// The name is the whole file name here. For LoadCSVFromStorage("Stage") to find the file, it must
// be saved as "HVStage.hvd".
bool DataIOManager::SaveCSVToStorageForFullName(const std::string& name, std::string_view text) {
  return SaveFileToStorage(name, text, "", "");
}

bool DataIOManager::SaveXmlToStorageForFullName(const std::string& name, std::string_view text) {
  return SaveFileToStorage(name, text, "", "");
}

bool DataIOManager::SaveXmlToStorage(const std::string& name, std::string_view text) {
  return SaveFileToStorage(name, text, kPrefix, kXmlExtension);
}

bool DataIOManager::SaveForUser(const std::string& name, const TableList& table,
                                const std::vector<std::string>& columns) {
  std::string text;
  // An empty result counts as a failure, so that it cannot replace a user's stored sheet.
  if (ZQStringParser::ParseTableListToCSV(table, text, columns) && !text.empty())
    return SaveCSVToStorage(name, text);
  ZQDebug::LogWarning("DataIOManager.SaveForUser : Fail Parse Table to CSV ");
  return false;
}

// Asks for the name alone and does not open the file, so LoadCSVFromStorage can still come back
// empty after a true.
bool DataIOManager::IsExistCSVFromStorage(const std::string& name) {
  return ZQStorage::IsExist(kPrefix + name + kSheetExtension);
}

bool DataIOManager::IsExistXMLFromStorage(const std::string& name) {
  return ZQStorage::IsExist(kPrefix + name + kXmlExtension);
}

}  // namespace vorne
