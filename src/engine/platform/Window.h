#pragma once

#include <filesystem>
#include <map>

#include "engine/core/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlGraphics.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace vorne {

/// The game's window: what it shows, and what the player does to it.
class Window final : public Device {
 public:
  /// The game's screen takes the size that the window opens with. Throws if it cannot be opened.
  Window(const char* title, glm::ivec2 size, bool fullscreen);

  SdlGraphics& graphics() { return _graphics; }
  /// `uv` is the part of the picture to use, as a sprite gives it.
  void SetIcon(const std::filesystem::path& png, Rect uv);
  bool IsMinimized() const;

  /// Posts whatever has happened since the last call. Closing the window asks to quit.
  void PumpEvents(Input& input);

  glm::ivec2 ScreenSize() const override { return _screenSize; }
  void OpenUrl(const std::string& url) override;
  void Vibrate() override;
  void KeepScreenAwake(bool awake) override;
  bool HasKeyboard() const override;

 private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  InputEvent FingerEvent(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger);
  InputEvent MouseEvent(InputEvent::Kind kind, int x, int y) const;
  /// From fractions of the window to pixels of the game's screen, which may lie between bars.
  Vec2 ToScreen(Vec2 fraction) const;

  SdlGraphics _graphics;
  glm::ivec2 _screenSize;
  /// The pointer of each finger that is down, by touch device and finger.
  std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
  int _lastPointer = InputEvent::kMouse;
};

}  // namespace vorne
