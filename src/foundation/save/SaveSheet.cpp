#include "foundation/save/SaveSheet.h"

#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

constexpr std::string_view kOn = "On";
constexpr std::string_view kOff = "Off";

std::string_view Cell(const TableList& rows, int row, const char* column = TKManager::kValueColumn) {
  return row >= 0 && row < std::ssize(rows) ? rows[row].Text(column) : "";
}

template <class Number>
Number Read(const SaveSheet& sheet, int row, Number most, std::optional<Number> (*parse)(std::string_view)) {
  const std::optional<Number> saved = parse(Cell(*sheet.rows, row));
  if (saved && *saved >= 0 && *saved <= most) return *saved;
  return parse(Cell(TKManager::Default(sheet.name), row)).value_or(0);
}

}  // namespace

int SaveSheet::Count(int row, int most) const { return Read(*this, row, most, ParseWhole); }

void SaveSheet::SetCount(int row, std::int64_t value) const {
  Set(row, TKManager::kValueColumn, std::to_string(std::max(0, Saturate(value))));
}

float SaveSheet::Volume(int row) const { return static_cast<float>(Read(*this, row, 1.0, ParseNumber)); }

void SaveSheet::SetVolume(int row, float volume) const {
  Set(row, TKManager::kValueColumn, GeneralNumber(std::clamp(volume, 0.0f, 1.0f)));
}

bool SaveSheet::IsOn(int row, const char* column) const { return Cell(*rows, row, column) == kOn; }

bool SaveSheet::IsOff(int row) const { return Cell(*rows, row) == kOff; }

void SaveSheet::Switch(int row, bool on, const char* column) const { Set(row, column, on ? kOn : kOff); }

void SaveSheet::Set(int row, const char* column, std::string_view text) const {
  rows->at(row).Set(column, text);
  save();
}

}  // namespace vorne
