#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "foundation/Enums.h"

namespace vorne {
struct Rig;
}

namespace vorne::playtest {

class Driver;

/// A figure on the field, as it is drawn: its look, the clip that it plays and how far into it the pose is.
struct Figure {
  const void* id = nullptr;
  const Rig* look = nullptr;
  std::string clip;
  /// 0 at the clip's first pose, 1 at its last.
  float progress = 0;
  /// A wind-up shows: a notice above an enemy, or what a boss opens before a blow and closes after it.
  bool notice = false;

  bool operator==(const Figure&) const = default;
};

/// Something thrown at the gunner, where it is now.
struct Shot {
  const void* id = nullptr;
  /// What it looks like: a fireball, a meteor, a dark ball that curves ...
  std::string look;
  Vec2 at{0, 0};

  bool operator==(const Shot&) const = default;
};

/// What a blow that reached the gunner in the last step sounded like.
enum class Heard { Nothing, JustGuard, Guard, Hit };

/// All that a bot may go on: what the screen shows and the speakers play. It holds no clip's events, no
/// projectile's path and no rule's number, so a bot has to learn the timing of each blow by watching.
struct View {
  /// The bot's own clock, in seconds of play as a player lives them.
  double seconds = 0;
  E::GAMESTATE state = E::GAMESTATE::MENU;
  /// The lesson that the tutorial's prompts show, and whether they ask for a guard now.
  int lesson = -1;
  bool lessonAsksGuard = false;
  /// The screen is dimmed around a button that the tutorial wants pressed.
  bool lessonSpotlight = false;

  std::vector<Figure> figures;
  std::vector<Shot> shots;
  Vec2 gunner{0, 0};
  /// The gunner's own clip: it shows whether he is firing.
  std::string gunnerClip;
  Heard heard = Heard::Nothing;
  /// An enemy that a skill shot could hit is on the screen.
  bool target = false;
  int skillShots = 0;

  /// The three buttons, in screen pixels.
  Vec2 fireButton{0, 0}, guardButton{0, 0}, skillButton{0, 0};

  bool operator==(const View&) const = default;
};

/// Looks at the screen and listens to the step that has just been played.
class Eyes {
 public:
  explicit Eyes(Driver& driver) : _driver(driver) {}
  View Look();

 private:
  Driver& _driver;
  int _justGuards = 0, _guards = 0, _hits = 0;
};

}  // namespace vorne::playtest
