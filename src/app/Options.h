#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "foundation/GameOptions.h"

namespace vorne {

/// How the program was asked to run.
struct Options {
  std::filesystem::path saveFolder;
  std::filesystem::path assetFolder;
  glm::ivec2 windowSize{1280, 720};
  bool fullscreen = false;
  bool verbose = false;
  std::uint64_t seed = 0;
  GameOptions game;
};

/// Reads the command line and the environment. Returns nothing once it has printed the help or the version,
/// and throws one line about anything that is wrong.
std::optional<Options> ReadOptions(int argc, const char* const* argv);

/// The game's options, as far as the environment sets them. Throws if the save key has the wrong length.
GameOptions GameOptionsOfEnvironment();

/// Reads "1280x720", or throws.
glm::ivec2 ParseScreenSize(std::string_view text);

/// Where the bake puts the assets: beside the folder that holds the programs.
std::filesystem::path DefaultAssetFolder();

}  // namespace vorne
