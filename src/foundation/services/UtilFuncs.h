#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/Enums.h"
#include "foundation/services/CallbackDelegate.h"

namespace vorne {

/// The game's own label. It adds nothing to the engine's.
using TextF = Label;

class UtilFuncs {
 public:
  // Routines for the caller to start. They run on game time and write their value at each frame's end; a
  // `time` of 0 or less completes at once, and one whose target is gone just ends.
  static Routine ImageFadeTo(Handle<Image> image, float toValue, float time);
  static Routine ImageFadeToAndDisapear(Handle<Image> image, float toValue, float time);
  static Routine TextFadeTo(Handle<Label> text, float toValue, float time);
  static Routine ImageScaleTo(Handle<Image> image, float toValue, float time);

  /// From and to world positions.
  static Routine GameObjectMoveTo(Handle<Node> object, Vec2 to, float time, CallbackDelegate callback = {});
  /// Writes the local position, but sets out from the coordinates of the world position.
  static Routine GameObjectMoveToLocal(Handle<Node> object, Vec2 to, float time,
                                       CallbackDelegate callback = {});
  static Routine RectTransformMoveToLocal(Handle<Node> rect, Vec2 to, float time,
                                          CallbackDelegate callback = {});
  static Routine RectTransformMoveFromLocal(Handle<Node> rect, Vec2 offset, float time,
                                            CallbackDelegate callback = {});

  static Routine WaitForRealSeconds(float delay);

  /// `steps` points of a cubic curve: the start is among them, the end is not.
  static std::vector<Vec2> calcBezier(Vec2 start, Vec2 end, Vec2 control1, Vec2 control2, float steps);
  /// The velocity at which to throw a body so that it lands on `terminal` after `arrivalTime`.
  static Vec2 CalculateInverseTrajectoryVelocity(Vec2 initial, Vec2 terminal, Vec2 gravity,
                                                 float arrivalTime);
  /// The decimal digits, least significant first. None for 0 or less.
  static std::vector<int> GetIntArray(int num);
  static Texture textureFromSprite(const Sprite* sprite) { return sprite; }
  /// The regular face for Korean; the bold one, a quarter smaller, for every other language.
  static void LocalTextFontChanger(Label& text);

  // The tables' words for the enums.
  static E::PASSIVETYPE GetPassiveType(std::string_view text);
  static E::ACHIEVEMANT GetAchieveType(std::string_view text);
  static E::REWARDTYPE GetRewardType(std::string_view text);
};

}  // namespace vorne
