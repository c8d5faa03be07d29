#include "foundation/data/TableValue.h"

#include <csv.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

using Json = nlohmann::ordered_json;

/// No table nests half as deep, and a hostile one must not exhaust the stack.
constexpr int kMaxDepth = 16;
/// The formulas multiply several numbers, and must not reach infinity.
constexpr double kLargestNumber = 1e6;

template <class T>
std::vector<T> Each(const TableValue& list, T (TableValue::*read)() const) {
  std::vector<T> values;
  for (const TableValue& element : list.Elements()) values.push_back((element.*read)());
  return values;
}

}  // namespace

TableValue TableValue::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
    return true;
  };
  TableValue root;
  try {
    root._value = std::make_shared<const Json>(Json::parse(text, limitDepth));
  } catch (const Json::parse_error& error) {
    throw std::runtime_error("it is not valid JSON at byte " + std::to_string(error.byte));
  } catch (const Json::exception&) {
    throw std::runtime_error("it holds a number out of range");
  }
  return root;
}

TableValue TableValue::Child(const Json& child) const {
  TableValue value;
  value._value = {_value, &child};
  return value;
}

TableValue TableValue::operator[](const std::string& member) const {
  return _value && _value->contains(member) ? Child(_value->at(member)) : TableValue();
}

std::vector<TableValue> TableValue::Elements() const {
  std::vector<TableValue> elements;
  if (_value && _value->is_structured())
    for (const Json& element : *_value) elements.push_back(Child(element));
  return elements;
}

std::string TableValue::Text() const {
  if (!_value || _value->is_null() || _value->is_structured()) return {};
  return _value->is_string() ? _value->get<std::string>() : _value->dump();
}

float TableValue::Number() const {
  const double value = ParseNumber(Text()).value_or(0);
  if (std::abs(value) > kLargestNumber) throw std::runtime_error("the number " + Text() + " is out of range");
  return static_cast<float>(value);
}

int TableValue::Whole() const {
  const double value = ParseNumber(Text()).value_or(0);
  return value == std::trunc(value) && std::abs(value) <= INT_MAX ? static_cast<int>(value) : 0;
}

bool TableValue::Flag() const {
  std::string text = Text();
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return !text.empty() && text != "false";
}

std::vector<std::string> TableValue::Texts() const { return Each(*this, &TableValue::Text); }
std::vector<float> TableValue::Numbers() const { return Each(*this, &TableValue::Number); }
std::vector<int> TableValue::Wholes() const { return Each(*this, &TableValue::Whole); }

std::vector<std::vector<std::string>> SplitCsv(std::string_view text) {
  using Rows = std::vector<std::vector<std::string>>;
  const auto onField = [](void* field, std::size_t size, void* rows) {
    static_cast<Rows*>(rows)->back().emplace_back(size ? static_cast<const char*>(field) : "", size);
  };
  const auto onRowEnd = [](int, void* rows) { static_cast<Rows*>(rows)->emplace_back(); };

  Rows rows(1);
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  const bool whole = csv_parse(&parser, text.data(), text.size(), onField, onRowEnd, &rows) == text.size() &&
                     csv_fini(&parser, onField, onRowEnd, &rows) == 0;
  csv_free(&parser);
  if (!whole) throw std::runtime_error("line " + std::to_string(rows.size()) + " has a stray quote");
  rows.pop_back();
  return rows;
}

}  // namespace vorne
