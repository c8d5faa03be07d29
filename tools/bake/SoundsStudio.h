#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/SoundsRecipe.h"
#include "bake/SoundsSignal.h"

namespace vorne::bake::sound {

/// Turns one recipe into an Ogg Vorbis file, with the help of sox, abc2midi, fluidsynth and espeak-ng.
class Studio {
 public:
  /// The tools exchange their files in `scratch`, which is made here and removed with the studio.
  Studio(const Recipe& recipe, std::filesystem::path assets, std::filesystem::path scratch);
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// Throws if a tool fails, or if the file decodes to something silent or clipped.
  void Record(const std::filesystem::path& ogg) const;

 private:
  Signal Mix() const;
  Signal Master(Signal mix) const;
  Signal Source(const Step& source, uint32_t seed) const;
  Signal PlayPhrase(const Step& source) const;
  Signal PlayScore(const std::filesystem::path& score) const;
  Signal Speak(const Step& source) const;
  void Apply(const std::vector<Step>& effects, Signal& signal) const;

  /// Runs sox on `input` (a file name with its format options) and returns what it makes.
  Signal Sox(std::vector<std::string> input, const std::vector<std::string>& effects, int channels) const;
  /// Writes `signal` to a file and returns the arguments that make sox read it.
  std::vector<std::string> AsSoxInput(const Signal& signal) const;
  std::string Scratch(const char* name) const { return (scratch_ / name).string(); }

  const Recipe& recipe_;
  std::filesystem::path assets_;
  std::filesystem::path scratch_;
};

}  // namespace vorne::bake::sound
