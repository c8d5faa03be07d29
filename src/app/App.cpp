/*
 * Starts the game, runs it frame by frame and takes it down again. RunGame() holds everything in
 * locals whose order matters: they go away in reverse, so the world goes before the renderer and
 * the platform, and the lock on the save folder is let go last. RunFrames() waits as long as the
 * pacer says, reads the input, runs the steps that are due and then draws once.
 */
#include "app/App.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/FramePacer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundPack.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SoundDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/Assets.h"
#include "engine/render/PackingList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"
#include "scenes/Scenes.h"

namespace vorne {
namespace {

using Span = std::chrono::duration<double>;

double Now() { return Span(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void ShowIcon(Window& window) {
  const Sprite& icon = *Assets::GetSprite("window/icon");
  if (icon.sheet) window.SetIcon(Assets::TextureFile(*icon.sheet), icon.uv);
}

void RunFrames(Window& window, World& world, SceneRenderer& renderer, Mixer& mixer) {
  FramePacer pacer(Now());
  while (!window.QuitRequested()) {
    // If the wake time has already passed, the difference is negative and sleep_for() returns at
    // once.
    std::this_thread::sleep_for(Span(pacer.NextFrame(window.TargetFrameRate()) - Now()));
    window.PumpEvents(world.input());
    // TakeSteps() runs once a frame, in the loop's initialiser, because the steps it returns then
    // count as done.
    for (int steps = pacer.TakeSteps(Now()); steps > 0 && !window.QuitRequested(); --steps) {
      world.Step();
      mixer.Update();
    }
    // A sheet a frame: they are all in before the splash is over, and it does not have to wait for them.
    renderer.PreloadNext();
    // Only the drawing is left out: steps and sound have run by now, so the game goes on while
    // minimised.
    if (window.IsMinimized()) continue;
    renderer.Draw(world);
    window.graphics().Present();
  }
}

/// What the scenes saved on their way out reaches the disk before the folder is let go.
struct WaitForSavesAtQuit {
  ~WaitForSavesAtQuit() { Files::WaitForSaves(Files::kLongestSaveWait); }
};

}  // namespace

void OpenAssets(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder / "art")) {
    throw std::runtime_error(
        fmt::format("nothing is baked in {}. To bake the assets there, run this in the game's "
                    "source folder: {} assets {}",
                    folder.string(), (Files::ProgramFolder() / "vorne-bake").string(), folder.string()));
  }
  Assets::Open(folder);
  Assets::LoadAll();
  Fonts::LoadAll();
  // Nothing keeps this pack: it is opened for the check alone and is gone on return.
  const SoundPack sounds(folder / "sounds/sounds.pack");
}

bool RunGame(const Options& options) {
  Log::SetVerbose(options.verbose);
  const Files::FolderLock lock(options.saveFolder);
  const WaitForSavesAtQuit waitForSaves;
  Platform platform(options.assetFolder, options.saveFolder);
  PackingList::Check(options.assetFolder);
  OpenAssets(options.assetFolder);

  Window& window = platform.Use<Window>("Vorne", options.windowSize, options.fullscreen);
  ShowIcon(window);
  SceneRenderer renderer(window.graphics());
  platform.Install(OpenSoundDevice());

  World world(options.seed, window.ScreenSize());
  StartGame(world, options.game);
  RunFrames(window, world, renderer, *platform.Audio());
  // Errors are looked at only if the run ended on the launch scene; without any, quitting there
  // still counts as success.
  return world.SceneIndex() != kLaunchScene || Log::TakeErrors().empty();
}

}  // namespace vorne
