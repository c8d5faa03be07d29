#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <span>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Language.h"
#include "scenes/Scenes.h"

namespace vorne::playtest {

enum class Profile {
  /// Whatever the save folder holds.
  Untouched,
  Fresh,
  /// The tutorial is done and nothing is bought.
  Starter,
  /// Everything is bought and the best is equipped.
  Max,
};

/// Everything that decides how a driven game starts.
struct Setup {
  std::uint64_t seed = 1;
  /// Empty for a temporary folder, and for the assets beside the program.
  std::filesystem::path saveFolder;
  std::filesystem::path assetFolder;
  SystemLanguage language = SystemLanguage::English;
  glm::ivec2 screenSize{1280, 720};
  DateTime date = ManualClock().Now();
  GameOptions game;

  Profile profile = Profile::Untouched;
  /// Laid over the profile: save cells by the name of their row, and preferences by key.
  std::map<std::string, std::string> savedValues;
  std::map<std::string, std::string> preferences;

  /// Draws after every step, as the real game does, and not only for screenshots.
  bool drawn = false;
  /// The driver's own tests put a smaller game here.
  std::function<void(World&, const GameOptions&)> start = StartGame;
};

/// A way to change the setup in words. It is both an option, `--seed 3`, and a journey's line, `seed 3`.
struct Setting {
  const char* name;
  const char* help;
  /// Throws if the value makes no sense.
  void (*apply)(Setup& setup, const std::string& value);
};

std::span<const Setting> Settings();

/// The language of a column of the text sheet. Throws if there is none.
SystemLanguage LanguageNamed(const std::string& key);

}  // namespace vorne::playtest
