#pragma once

// For the platform's own source files only: it brings in all of SDL.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace vorne {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A PNG as RGBA bytes, not premultiplied. Throws with the file's name.
Surface ReadPicture(const std::filesystem::path& png);

}  // namespace vorne
