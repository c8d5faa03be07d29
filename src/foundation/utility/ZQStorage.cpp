#include "foundation/utility/ZQStorage.h"

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/utility/ZQDebug.h"

namespace vorne::ZQ {
namespace {

std::optional<std::string> ReadIfPossible(Files::Contents contents) {
  if (!contents) return std::nullopt;
  return std::move(contents.bytes);
}

void AppendUtf8(std::string& text, char32_t point) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int followers = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
  text += static_cast<char>(kLeads[followers] | point >> 6 * followers);
  while (followers-- > 0) text += static_cast<char>(0x80 | (point >> 6 * followers & 0x3F));
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t at) -> char32_t {
    return static_cast<unsigned char>(bytes[at + !bigEndian]) << 8 |
           static_cast<unsigned char>(bytes[at + bigEndian]);
  };
  std::string text;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    char32_t point = unit(at);
    const bool opensPair = (point & 0xFC00) == 0xD800 && at + 3 < bytes.size();
    if (opensPair) point = 0x10000 + ((point & 0x3FF) << 10) + (unit(at += 2) & 0x3FF);
    AppendUtf8(text, point);
  }
  return text;
}

}  // namespace

std::filesystem::path ZQStorage::GetPath(const std::string& filename) {
  return Platform::Get().SaveFolder() / filename;
}

bool ZQStorage::IsExist(const std::string& filename) { return Files::Exists(GetPath(filename)); }

std::optional<std::string> ZQStorage::LoadToBytes(const std::string& filename) {
  return ReadIfPossible(Files::ReadStored(GetPath(filename)));
}

std::optional<std::string> ZQStorage::LoadToString(const std::string& filename) {
  const std::optional<std::string> bytes = LoadToBytes(filename);
  if (!bytes) return std::nullopt;
  ZQDebug::CoreLog("ZQStorage.LoadToString : " + GetPath(filename).string());
  return DecodeText(*bytes);
}

bool ZQStorage::SaveFromBytes(std::string_view bytes, const std::string& filename) {
  ZQDebug::CoreLog("ZQStorage.SaveFromByte : " + GetPath(filename).string());
  return Files::Refresh(GetPath(filename), bytes);
}

bool ZQStorage::SaveFromString(std::string_view text, const std::string& filename) {
  ZQDebug::CoreLog("ZQStorage.SaveFromString : " + GetPath(filename).string());
  return Files::Refresh(GetPath(filename), text);
}

bool ZQStorage::Remove(const std::string& filename) {
  const bool removed = Files::Remove(GetPath(filename));
  ZQDebug::CoreLog((removed ? "ZQStorage.Remove : OK >> " : "ZQStorage.Remove : Failed >> ") +
                   GetPath(filename).string());
  return removed;
}

std::filesystem::path ResourcePath(const std::string& resource) {
  return Platform::Get().AssetFolder() / (resource + ".tsv");
}

std::optional<std::string> LoadResource(const std::string& resource) {
  return ReadIfPossible(Files::Read(ResourcePath(resource)));
}

std::string DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  return std::string(bytes);
}

}  // namespace vorne::ZQ
