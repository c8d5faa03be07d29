/*
 * Turns JSON text into lenient views and splits CSV text into rows. Parse builds one shared
 * document while a tracker follows the parser's events, so that an error can name its place.
 * Lookups and element lists then go through Child, which carries the document and the path along.
 * The typed reads start from Text, so a number or a flag is made from the same string whether the
 * table quoted it or not.
 */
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

/// Follows the parse from event to event, to say where a fault lies.
class PlaceTracker {
 public:
  void Follow(Json::parse_event_t event, const Json& parsed) {
    using enum Json::parse_event_t;
    // Counts a new value in the enclosing array before its own frame is pushed, since afterwards
    // the back frame is the new one.
    if ((event == object_start || event == array_start || event == value) && !_frames.empty() &&
        _frames.back().array)
      ++_frames.back().count;
    if (event == object_start || event == array_start) _frames.push_back({.array = event == array_start});
    if (event == object_end || event == array_end) _frames.pop_back();
    if (event == key) _frames.back().key = parsed.get<std::string>();
  }

  /// The element or member being read. Only a container counts its elements once it has begun.
  std::string Place() const {
    // Once {"Enemy":[{"hp":1},{"hp": has been read, the array has counted two objects. It is not
    // innermost, so it gives 2 - 1, and the place is "Enemy[1].hp". After [7, the innermost array
    // has counted one finished value, and the next is "[1]".
    std::string place;
    for (const Frame& frame : _frames) {
      const bool innermost = &frame == &_frames.back();
      if (frame.array)
        place += "[" + std::to_string(innermost ? frame.count : frame.count - 1) + "]";
      else if (!frame.key.empty())
        place += (place.empty() ? "" : ".") + frame.key;
    }
    return place;
  }

 private:
  struct Frame {
    bool array = false;
    int count = 0;
    std::string key;
  };
  std::vector<Frame> _frames;
};

std::string In(const std::string& place) { return place.empty() ? "" : ", in " + place; }

}  // namespace

TableValue TableValue::Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw std::runtime_error("it is empty");
  PlaceTracker tracker;
  const auto follow = [&tracker](int depth, Json::parse_event_t event, Json& parsed) {
    // Throws instead of returning false, which would have the parser drop the value and carry on.
    if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
    tracker.Follow(event, parsed);
    return true;
  };
  TableValue root;
  try {
    root._value = std::make_shared<const Json>(Json::parse(text, follow));
  } catch (const Json::parse_error& error) {
    throw std::runtime_error("it is not valid JSON at byte " + std::to_string(error.byte) +
                             In(tracker.Place()));
  } catch (const Json::exception&) {
    throw std::runtime_error("it holds a number too large to read" + In(tracker.Place()));
  }
  return root;
}

TableValue TableValue::Child(const Json* child, std::string place) const {
  TableValue value;
  // The pointer aims at the child but shares ownership of the whole document, so a view may
  // outlive the root it came from.
  if (child) value._value = {_value, child};
  value._place = std::move(place);
  return value;
}

TableValue TableValue::operator[](const std::string& member) const {
  // A missing member still gets its path, so a chain such as table["a"]["b"] needs no check and
  // can name "a.b".
  const bool has = _value && _value->is_object() && _value->contains(member);
  return Child(has ? &_value->at(member) : nullptr, _place.empty() ? member : _place + "." + member);
}

std::vector<TableValue> TableValue::Elements() const {
  std::vector<TableValue> elements;
  if (_value && _value->is_array()) {
    for (std::size_t i = 0; i < _value->size(); ++i)
      elements.push_back(Child(&(*_value)[i], _place + "[" + std::to_string(i) + "]"));
  } else if (_value && _value->is_object()) {
    for (const auto& [name, member] : _value->items())
      elements.push_back(Child(&member, _place + "." + name));
  }
  return elements;
}

std::string TableValue::Text() const {
  if (!_value || _value->is_null() || _value->is_structured()) return {};
  return _value->is_string() ? _value->get<std::string>() : _value->dump();
}

double TableValue::NumberUpTo(double largest, std::string_view why) const {
  const double value = ParseNumber(Text()).value_or(0);
  if (std::abs(value) > largest)
    throw std::runtime_error(_place + " is " + Text() + ", out of range: " + std::string(why));
  return value;
}

float TableValue::Number() const {
  return static_cast<float>(NumberUpTo(kLargestNumber, "the tables hold no number beyond a million"));
}

int TableValue::Whole() const {
  const double value = NumberUpTo(INT_MAX, "the game keeps it in an int");
  // The range check above comes first, because casting a double beyond an int is undefined. 3.0
  // gives 3, and 2.5 gives 0.
  return value == std::trunc(value) ? static_cast<int>(value) : 0;
}

bool TableValue::Flag() const {
  std::string text = Text();
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // A missing flag has empty text and is false, while a 0 is true, since its text is "0".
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

  // The last row is the one being filled, so one must exist from the start. The lines "a,b" and
  // "1,2" leave two rows and an empty third, which pop_back removes.
  Rows rows(1);
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  // Strict parsing stops short at a misplaced quote, and csv_fini fails on one left open. It also
  // delivers a last row that has no line end.
  const bool whole = csv_parse(&parser, text.data(), text.size(), onField, onRowEnd, &rows) == text.size() &&
                     csv_fini(&parser, onField, onRowEnd, &rows) == 0;
  // Has to precede the throw, since the C parser has no destructor to free its buffer.
  csv_free(&parser);
  if (!whole) throw std::runtime_error("line " + std::to_string(rows.size()) + " has a stray quote");
  rows.pop_back();
  return rows;
}

}  // namespace vorne
