#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace vorne {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const auto take = [this](std::string_view text) {
    _values.clear();
    return Parse(std::string(text));
  };
  const auto refused = [this](const std::filesystem::path& damaged) {
    _values.clear();
    const auto kept = Files::SetAside(damaged);
    Log::Warning("the preferences in " + damaged.string() + " are damaged; the file is kept as " +
                 kept.value_or(damaged).string());
  };
  Files::ReadSaved(_file, take, refused);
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
  if (found != _values.end() && found->second == value && !_lastSaveFailed) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  Save();
}

bool Preferences::Parse(const std::string& text) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string())
      _values.emplace(key, value.get<std::string>());
    else if (value.is_number_integer() && value == value.get<int>())
      _values.emplace(key, value.get<int>());
    else
      return false;
  }
  return true;
}

void Preferences::Save() {
  auto document = nlohmann::json::object();
  for (const auto& entry : _values)
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  _lastSaveFailed = !Files::Save(_file, text + "\n");
}

}  // namespace vorne
