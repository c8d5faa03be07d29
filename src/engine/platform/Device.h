#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace vorne {

/// The screen, the shell and the housing of the machine, as far as the game asks anything of them.
class Device {
 public:
  virtual ~Device() = default;

  /// The game's screen in pixels. It keeps the size it had at start, whatever becomes of the window.
  virtual glm::ivec2 ScreenSize() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Vibrate() = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  /// One with real keys, that is.
  virtual bool HasKeyboard() const { return true; }

  /// Asks the frame loop to end after this step.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  /// The most frames drawn in a second. The game's speed does not depend on it.
  int TargetFrameRate() const { return _targetFrameRate; }
  void TargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

 private:
  bool _quitRequested = false;
  int _targetFrameRate = 60;
};

/// No window: it only notes the pages that it was asked to open.
class HeadlessDevice final : public Device {
 public:
  explicit HeadlessDevice(glm::ivec2 size = {1280, 720}) : screenSize(size) {}

  glm::ivec2 ScreenSize() const override { return screenSize; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Vibrate() override {}
  void KeepScreenAwake(bool) override {}

  glm::ivec2 screenSize;
  std::vector<std::string> openedUrls;
};

}  // namespace vorne
