#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace vorne {

/// The real game, without a window, on a save folder of its own. A logged error fails the test unless it is
/// announced in `_expectedErrors`.
class GameFixture : public testing::Test {
 protected:
  GameFixture() { _setup.saveFolder = _saves.Path(); }
  void TearDown() override;

  /// Starts the game from `_setup`, closing the one that ran before, and takes the first step.
  playtest::Driver& Launch();
  /// Launches and waits out the splash. Throws if the title does not come.
  playtest::Driver& LaunchToTitle();
  /// Goes by the title to another scene. In the loading scene nothing runs but the services.
  playtest::Driver& LaunchTo(SceneIndex scene);
  void LoadScene(SceneIndex scene);
  void Close();

  playtest::Driver& game() { return *_game; }
  /// Taps a visible node, by its path.
  void Tap(std::string_view path) { _game->Tap(_game->PlaceOf(path)); }
  static bool IsVisible(std::string_view path) { return playtest::FindVisible(path) != nullptr; }
  /// The text of the first label on or below a visible node.
  static std::string TextOf(std::string_view path);

  playtest::Setup _setup;
  int _expectedErrors = 0;

 private:
  Files::TemporaryFolder _saves;
  std::optional<playtest::Driver> _game;
  int _errors = 0;
};

}  // namespace vorne
