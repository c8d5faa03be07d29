/*
 * Holds the preferences in a map and writes the whole map as one JSON object when something
 * changes. The constructor reads the file, or else its last good copy, and only notes what needs
 * repair in `_damaged`, `_fromCopy` and `_copyFirst`. `Settle` or the first `Save` acts on those
 * notes, and moves damaged files aside before it writes.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace vorne {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const Files::Saved saved = Files::ReadSaved(_file);
  std::optional<Values> values = Parse(saved.file.bytes);
  if (values) {
    _copyFirst = !Parse(saved.copy.bytes);
  } else {
    // Empty text is not damage: there is nothing in it to keep.
    if (!saved.file.bytes.empty()) _damaged.push_back(_file);
    values = Parse(saved.copy.bytes);
    _fromCopy = values.has_value();
    if (!values && !saved.copy.bytes.empty()) _damaged.push_back(Files::LastGoodCopy(_file));
  }
  _values = std::move(values).value_or(Values());
}

void Preferences::Settle() {
  SetAsideDamaged();
  if (_fromCopy || _copyFirst) Save();
}

void Preferences::SetAsideDamaged() {
  // The exchange empties the list, so a later save does not set the same files aside again.
  for (const std::filesystem::path& damaged : std::exchange(_damaged, {})) {
    const auto kept = Files::SetAside(damaged);
    Log::Warning("the preferences in " + damaged.string() + " are damaged; the file is kept as " +
                 kept.value_or(damaged).string());
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = _values.find(key);
  const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void Preferences::DeleteAll() {
  _values.clear();
  Save();
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  // An unchanged value costs no write, unless the last save failed: then setting it again is a new
  // try.
  if (found != _values.end() && found->second == value && !_lastSaveFailed) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  Save();
}

// One value of another kind spoils the whole text: {"a": 1, "b": 2.5} gives nothing, not just `a`.
std::optional<Preferences::Values> Preferences::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : document.items()) {
    // A number too big for an int changes in `get<int>()` and fails the comparison: 4294967297
    // would come back as 1.
    if (value.is_string())
      values.emplace(key, value.get<std::string>());
    else if (value.is_number_integer() && value == value.get<int>())
      values.emplace(key, value.get<int>());
    else
      return std::nullopt;
  }
  return values;
}

void Preferences::Save() {
  auto document = nlohmann::json::object();
  for (const auto& entry : _values)
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw on them.
  const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  SetAsideDamaged();
  if (_copyFirst) Files::CopyFirst(_file);
  _lastSaveFailed = !Files::Save(_file, text + "\n");
  // The notes are cleared only after a successful write, so a failed save leaves the repair to the
  // next one.
  if (!_lastSaveFailed) _fromCopy = _copyFirst = false;
}

}  // namespace vorne
