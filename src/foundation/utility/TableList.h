#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorne {

/// A row of a sheet: its cells by column name, in the order in which they were added. An absent cell is
/// not the same as an empty one.
class TableRow {
 public:
  using Cell = std::pair<std::string, std::string>;

  TableRow() = default;
  TableRow(std::initializer_list<Cell> cells) : _cells(cells) {}

  /// The cell's text, or null if the row lacks that column.
  const std::string* Find(std::string_view column) const {
    for (const auto& [name, text] : _cells)
      if (name == column) return &text;
    return nullptr;
  }

  /// The cell's text, empty if the row lacks that column.
  std::string_view Text(std::string_view column) const {
    const std::string* text = Find(column);
    return text ? std::string_view(*text) : std::string_view();
  }

  void Set(std::string_view column, std::string_view text) {
    for (auto& cell : _cells) {
      if (cell.first != column) continue;
      cell.second = text;
      return;
    }
    _cells.emplace_back(column, text);
  }

  /// Adds a cell under a column that the row does not have yet, without looking.
  void Add(std::string column, std::string text) { _cells.emplace_back(std::move(column), std::move(text)); }

  const std::vector<Cell>& Cells() const { return _cells; }
  bool operator==(const TableRow&) const = default;

 private:
  std::vector<Cell> _cells;
};

/// A tab-separated sheet in memory. The header is not a row.
using TableList = std::vector<TableRow>;

}  // namespace vorne
