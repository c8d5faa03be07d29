/*
 * Keeps one game running at a time for a test and adds up the errors logged by each, so that the
 * final check covers all its launches.
 */
#include "support/GameFixture.h"

#include <stdexcept>

#include "engine/ui/Label.h"

namespace vorne {
namespace {

constexpr double kLongestStartUp = 6;

}  // namespace

void GameFixture::TearDown() {
  Close();
  EXPECT_EQ(_errors, _expectedErrors) << "errors were logged: see the console";
}

void GameFixture::Close() {
  // The tally goes with the game, so it is read before the reset.
  if (_game) _errors += _game->tally().errors;
  _game.reset();
}

playtest::Driver& GameFixture::Launch() {
  Close();
  _game.emplace(_setup).Step();
  return *_game;
}

playtest::Driver& GameFixture::LaunchToTitle() {
  Launch();
  if (!_game->WaitUntil([this] { return _game->world().SceneIndex() == kTitleScene; }, kLongestStartUp))
    throw std::runtime_error("the title did not come");
  return *_game;
}

playtest::Driver& GameFixture::LaunchTo(SceneIndex scene) {
  LaunchToTitle();
  LoadScene(scene);
  return *_game;
}

void GameFixture::LoadScene(SceneIndex scene) {
  _game->world().LoadScene(scene);
  _game->Step();
}

std::string GameFixture::TextOf(std::string_view path) {
  const Node* node = playtest::FindVisible(path);
  const Label* label = node ? node->GetBelow<Label>() : nullptr;
  // A missing label gives this text instead of a crash, so the comparison fails and shows why.
  return label ? label->text() : "(no such label)";
}

}  // namespace vorne
