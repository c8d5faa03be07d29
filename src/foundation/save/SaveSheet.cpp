#include "foundation/save/SaveSheet.h"

#include <algorithm>

#include "foundation/data/GameTables.h"
#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

using namespace SaveRows;

constexpr std::string_view kOn = "On";
constexpr std::string_view kOff = "Off";

std::string_view Cell(const TableList& rows, int row, const char* column = TKManager::kValueColumn) {
  return row >= 0 && row < std::ssize(rows) ? rows[row].Text(column) : "";
}

std::optional<int> CountOf(std::string_view text, int most) {
  const std::optional<int> count = ParseWhole(text);
  return count && *count >= 0 && *count <= most ? count : std::nullopt;
}

std::optional<double> VolumeOf(std::string_view text) {
  const std::optional<double> volume = ParseNumber(text);
  return volume && *volume >= 0 && *volume <= 1 ? volume : std::nullopt;
}

/// The rows whose value cells are read as numbers. Every other cell is read as text.
struct NumberRows {
  std::string_view sheet;
  int first, end;
  bool volumes = false;
  int most = INT_MAX;
};
constexpr NumberRows kNumberRows[] = {
    {TKManager::SHEETNAME_SAVEDATA, kBestScore, kFirstLevel},
    {TKManager::SHEETNAME_SAVEDATA, kFirstLevel, kFirstLevel + kStatCount, false, kMaxStatLevel},
    // An equipped id is bounded by its table, which is read after the sheets.
    {TKManager::SHEETNAME_SAVEDATA, kEquippedGun, kMusicVolume},
    {TKManager::SHEETNAME_SAVEDATA, kMusicVolume, kEffectsVolume + 1, true},
    {TKManager::SHEETNAME_COSTUMEDATA, kSecondCurrency, kEquippedCostume + 1},
    {TKManager::SHEETNAME_NACHIEVEDATA, 0, kAchievementCounters}};

/// The saved number, or else the shipped one.
template <class Take>
auto Read(const SaveSheet& sheet, int row, Take take) {
  if (const auto saved = take(Cell(*sheet.rows, row))) return *saved;
  return take(Cell(TKManager::Default(sheet.name), row)).value_or(0);
}

}  // namespace

int SaveSheet::Count(int row, int most) const {
  // A row that lacks the cell is saved with an empty one in its place, and reads the same afterwards.
  if (Cell(*rows, row).empty()) return 0;
  return Read(*this, row, [most](std::string_view text) { return CountOf(text, most); });
}

void SaveSheet::SetCount(int row, std::int64_t value) const {
  Set(row, TKManager::kValueColumn, std::to_string(std::max(0, Saturate(value))));
}

float SaveSheet::Volume(int row) const { return static_cast<float>(Read(*this, row, VolumeOf)); }

void SaveSheet::SetVolume(int row, float volume) const {
  Set(row, TKManager::kValueColumn, GeneralNumber(std::clamp(volume, 0.0f, 1.0f)));
}

bool SaveSheet::IsOn(int row, const char* column) const { return Cell(*rows, row, column) == kOn; }

bool SaveSheet::IsOff(int row) const { return Cell(*rows, row) == kOff; }

void SaveSheet::Switch(int row, bool on, const char* column) const { Set(row, column, on ? kOn : kOff); }

bool SaveRows::IsTaken(std::string_view sheet, int row, std::string_view text) {
  const auto numbers = std::ranges::find_if(kNumberRows, [&](const NumberRows& rows) {
    return rows.sheet == sheet && row >= rows.first && row < rows.end;
  });
  if (numbers == std::end(kNumberRows)) return true;
  return numbers->volumes ? VolumeOf(text).has_value() : CountOf(text, numbers->most).has_value();
}

void SaveSheet::Set(int row, const char* column, std::string_view text) const {
  rows->at(row).Set(column, text);
  save();
}

}  // namespace vorne
