#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorne::bake::sound {

/// One link of a chain, such as "highpass 200".
struct Step {
  std::string name;
  std::vector<std::string> arguments;

  /// These throw if an argument is missing or is not a number.
  const std::string& Word(size_t index) const;
  double Number(size_t index) const;
  std::vector<double> NumbersFrom(size_t first) const;

  std::string TextFrom(size_t first) const;
};

struct Layer {
  double start = 0;  // Seconds into the clip.
  double peak = 0;   // Decibels, relative to the other layers.
  Step source;
  std::vector<Step> effects;
};

struct Recipe {
  std::string name;
  std::string origin;  // "file:line", for messages.
  std::string text;    // The recipe without comments, to tell when it has changed.
  double length = 0;   // Seconds.
  double level = 0;    // Decibels below full scale; see Loudness().
  bool loops = false;
  std::vector<Layer> layers;
  std::vector<Step> master;

  bool IsMusic() const { return !name.starts_with("SFX_"); }
  int Channels() const { return IsMusic() ? 2 : 1; }
};

/// Reads every recipe in one file.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace vorne::bake::sound
