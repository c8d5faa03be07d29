#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/audio/SilentMixer.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "playtest/Report.h"
#include "playtest/Setup.h"

namespace vorne {
class Graphics;
class SceneRenderer;
}  // namespace vorne

namespace vorne::playtest {

/// Runs the real game with no window and no sound, as fast as it goes, and touches it only as a player could.
/// There is one at a time. Places are pixels of the game's screen; times are real seconds, counted in steps.
class Driver {
 public:
  /// Writes the profile and starts the game. Throws if it cannot start.
  explicit Driver(Setup setup);
  ~Driver();

  /// Closes the game and starts it again on the same save folder.
  void Relaunch();

  void Step();
  void Wait(double seconds);
  /// Steps until `done` holds. False if it still does not after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& done, double limit);
  /// Since the driver was made.
  double Seconds() const { return static_cast<double>(_steps) * kStepSeconds; }

  // These only post an event, which the next step takes.
  /// Puts a new finger down and returns it.
  int Press(Vec2 place, float pressure = 1);
  void Move(int finger, Vec2 place);
  /// Does nothing to a finger that is not down.
  void Release(int finger);
  void ReleaseAll();
  void TurnWheel(Vec2 place, float notches);
  void SetKey(Key key, bool down);
  void SetFocus(bool focused);

  // These also step, until the game has taken the whole gesture.
  void Tap(Vec2 place);
  void TapKey(Key key);
  void Drag(Vec2 from, Vec2 to, double seconds);

  /// Where to touch the visible node that fits the path (see Sight.h). Throws if there is none.
  Vec2 PlaceOf(std::string_view path) const;

  /// Draws a frame offscreen and waits until it is done.
  void Draw();
  /// How many sheets have been read for drawing and are still held.
  std::size_t LoadedSheets() const;
  void Screenshot(const std::filesystem::path& png);

  /// For measuring: hears how many milliseconds each step and its drawing took.
  std::function<void(double stepMs, double drawMs)> onStep;

  /// Logged errors count by themselves. Something that stopped making progress is reported here.
  void ReportStall(std::string_view what);
  const Tally& tally();

  World& world() { return *_world; }
  Platform& platform() { return *_platform; }
  ManualClock& clock() { return *_clock; }
  HeadlessDevice& device() { return *_device; }
  SilentMixer& mixer() { return *_mixer; }

 private:
  void OpenPlatform();
  void StartWorld();
  void Post(const InputEvent& event) { _world->input().Post(event); }

  Setup _setup;
  std::optional<Files::TemporaryFolder> _temporaryFolder;
  std::optional<Files::FolderLock> _lock;
  std::optional<Platform> _platform;
  std::shared_ptr<ManualClock> _clock;
  HeadlessDevice* _device = nullptr;
  SilentMixer* _mixer = nullptr;
  std::unique_ptr<Graphics> _graphics;
  std::unique_ptr<SceneRenderer> _renderer;
  std::unique_ptr<World> _world;

  std::uint64_t _steps = 0;
  std::map<int, Vec2> _fingers;
  int _lastFinger = InputEvent::kMouse;
  Tally _tally;
};

}  // namespace vorne::playtest
