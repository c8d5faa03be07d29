#pragma once

#include <map>

#include "engine/platform/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace vorne {

/// An SDL window, and the OpenGL renderer that draws in it.
class SdlGraphics final : public Graphics {
 public:
  enum class Mode { Offscreen, Windowed, Fullscreen };

  /// Throws if there is no display, where one is needed, or no OpenGL.
  SdlGraphics(Mode mode, int width, int height, const char* title = "");
  ~SdlGraphics() override;

  SDL_Window* window() const { return _window.get(); }
  /// Shows what was drawn, waiting for the vertical sync where there is one.
  void Present();

  TextureId LoadTexture(const std::filesystem::path& png) override;
  TextureId CreateTexture(int width, int height, bool isTarget) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                     std::span<const std::uint8_t> rgba) override;
  void ReleaseTexture(TextureId texture) override;
  Vec2 OutputSize() const override;
  void Draw(const DrawList& list, Color background, TextureId target) override;
  void Finish() override;
  void SavePng(const std::filesystem::path& png) override;

 private:
  /// Keeps SDL's video system running.
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  TextureId AddTexture(int width, int height, bool isTarget, const void* rgba, int pitch);
  SDL_Texture* Find(TextureId texture) const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  /// Frees the textures with itself.
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::map<TextureId, SDL_Texture*> _textures;
  TextureId _lastTexture = 0;
};

}  // namespace vorne
