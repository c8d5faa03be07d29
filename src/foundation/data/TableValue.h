#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vorne {

/// A lenient view of a value in a JSON table: whatever is missing or of another kind reads as 0, false,
/// no text or no elements.
class TableValue {
 public:
  /// Throws std::runtime_error if the text is not JSON.
  static TableValue Parse(std::string_view text);

  TableValue operator[](const std::string& member) const;
  /// Where the value is in its document, as "Enemy[3].hp", for messages.
  const std::string& Place() const { return _place; }
  /// An array's elements, or an object's members in their written order.
  std::vector<TableValue> Elements() const;

  std::string Text() const;
  /// Throws std::runtime_error, naming the place, beyond a million.
  float Number() const;
  /// A number with a fraction reads as 0. Throws std::runtime_error, naming the place, beyond an int.
  int Whole() const;
  /// Anything but "false", in any letter case, and the empty text is true.
  bool Flag() const;

  std::vector<std::string> Texts() const;
  std::vector<float> Numbers() const;
  std::vector<int> Wholes() const;

 private:
  TableValue Child(const nlohmann::ordered_json* child, std::string place) const;
  double NumberUpTo(double largest, std::string_view why) const;

  /// Null when missing. Shares ownership of the whole document.
  std::shared_ptr<const nlohmann::ordered_json> _value;
  std::string _place;
};

/// The rows of a CSV table, its header included. Throws std::runtime_error if a quote is left open.
std::vector<std::vector<std::string>> SplitCsv(std::string_view text);

}  // namespace vorne
