/*
 * Runs the game for the playtests on a headless device, a silent mixer and a clock moved by hand.
 * Step is where the world advances, and waits, taps and drags all go through it. Press, Move,
 * Release and the setters only post an event and leave the stepping to the caller. Graphics are
 * made at the first Draw, so a run without pictures does without them.
 */
#include "playtest/Driver.h"

#include <fmt/core.h>

#include "app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "playtest/Profiles.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

using Kind = InputEvent::Kind;

constexpr int kStepsPerSecond = 60;

// Rounds to the nearest step, so less than half a step gives 0.
long StepsIn(double seconds) { return std::lround(seconds / kStepSeconds); }

}  // namespace

Driver::Driver(Setup setup) : _setup(std::move(setup)), _clock(std::make_shared<ManualClock>(_setup.date)) {
  if (_setup.assetFolder.empty()) _setup.assetFolder = DefaultAssetFolder();
  if (_setup.saveFolder.empty()) _setup.saveFolder = _temporaryFolder.emplace().Path();
  _lock.emplace(_setup.saveFolder);
  OpenPlatform();
  OpenAssets(_setup.assetFolder);
  // Written before the world starts, and not again by Relaunch, which therefore goes on from what
  // is in the save folder.
  WriteProfile(_setup);
  StartWorld();
}

Driver::~Driver() {
  // As the game does when it quits.
  _world.reset();
  Files::WaitForSaves(Files::kLongestSaveWait);
}

void Driver::Relaunch() {
  _world.reset();
  _renderer.reset();
  // Forgotten without a PointerUp, as the world that knew these fingers is gone.
  _fingers.clear();
  OpenPlatform();
  StartWorld();
}

void Driver::OpenPlatform() {
  _platform.emplace(_setup.assetFolder, _setup.saveFolder);
  _platform->Language(_setup.language);
  // The same clock goes into each new platform, so time that has been advanced survives a
  // relaunch.
  _platform->Install(_clock);
  // The device and the mixer are fetched again here because the earlier ones belonged to the
  // platform just replaced.
  _device = &_platform->Use<HeadlessDevice>(_setup.screenSize);
  _mixer = &_platform->Use<SilentMixer>();
}

void Driver::StartWorld() {
  _world = std::make_unique<World>(_setup.seed, _setup.screenSize);
  _setup.start(*_world, _setup.game);
}

void Driver::Step() {
  using Timer = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const auto start = Timer::now();
  _world->Step();
  const auto stepped = Timer::now();
  _mixer->Update();
  // The clock moves in whole seconds, once in 60 steps, and stands still in between.
  if (++_steps % kStepsPerSecond == 0) _clock->Advance(std::chrono::seconds(1));
  if (_setup.drawn) Draw();
  // The second figure runs from the end of the world's step, so it includes the mixer and the
  // clock as well as the drawing.
  if (onStep) onStep(Milliseconds(stepped - start).count(), Milliseconds(Timer::now() - stepped).count());
  tally();
}

void Driver::Wait(double seconds) {
  for (long left = StepsIn(seconds); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double limit) {
  // The test comes before the count, so a limit of 0 still asks once, and the last step is
  // followed by a final look.
  for (long left = StepsIn(limit); !done(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

int Driver::Press(Vec2 place, float pressure) {
  _fingers[++_lastFinger] = place;
  Post({Kind::PointerDown, _lastFinger, place, pressure});
  return _lastFinger;
}

// Keeps the new place for Release, which lifts the finger where it was last. A finger that is not
// down makes at() throw.
void Driver::Move(int finger, Vec2 place) { Post({Kind::PointerMove, finger, _fingers.at(finger) = place}); }

void Driver::Release(int finger) {
  // Releasing a finger twice posts only one event.
  if (const auto entry = _fingers.extract(finger)) Post({Kind::PointerUp, finger, entry.mapped()});
}

void Driver::ReleaseAll() {
  while (!_fingers.empty()) Release(_fingers.begin()->first);
}

void Driver::TurnWheel(Vec2 place, float notches) {
  Post({.kind = Kind::Wheel, .position = place, .wheel = notches});
}

void Driver::SetKey(Key key, bool down) { Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key}); }

void Driver::SetFocus(bool focused) { Post({.kind = focused ? Kind::FocusGained : Kind::FocusLost}); }

void Driver::Tap(Vec2 place) {
  const int finger = Press(place);
  Step();
  Release(finger);
  Step();
}

void Driver::TapKey(Key key) {
  for (const bool down : {true, false}) {
    SetKey(key, down);
    Step();
  }
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  const int finger = Press(from);
  Step();
  // Even a drag of 0 seconds makes one move, and the last move lands on `to`.
  const long steps = std::max(1L, StepsIn(seconds));
  for (long step = 1; step <= steps; ++step) {
    Move(finger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Step();
  }
  Release(finger);
  Step();
}

Vec2 Driver::PlaceOf(std::string_view path) const {
  const Node* node = FindVisible(path);
  if (!node) throw std::runtime_error(fmt::format("no {} is visible", path));
  return DesignToScreen(CentreOf(*node));
}

void Driver::Draw() {
  if (!_graphics) _graphics = Graphics::CreateOffscreen(_setup.screenSize.x, _setup.screenSize.y);
  if (!_renderer) {
    // A renderer belongs to one launch. Textures are loaded ahead only when each step is drawn; a
    // lone screenshot skips that.
    _renderer = std::make_unique<SceneRenderer>(*_graphics);
    while (_setup.drawn && _renderer->PreloadNext()) continue;
  }
  _renderer->Draw(*_world);
  _graphics->Finish();
}

std::size_t Driver::LoadedSheets() const { return _renderer ? _renderer->LoadedSheets() : 0; }

void Driver::Screenshot(const std::filesystem::path& png) {
  // Text only becomes sharp once it has been drawn twice at the same size.
  Draw();
  Draw();
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  _graphics->SavePng(png);
}

void Driver::ReportStall(std::string_view what) {
  ++_tally.stalls;
  fmt::print(stderr, "stall: {}\n", what);
}

const Tally& Driver::tally() {
  // Step calls this too, so errors are counted soon after they are logged.
  _tally.errors += static_cast<int>(Log::TakeErrors().size());
  return _tally;
}

}  // namespace vorne::playtest
