/*
 * Animates interface elements over time and holds shared sums and table look-ups. The fades all
 * run through Fade and the moves through Move, told apart by a flag or a Path, so a change in
 * either reaches every method built on it. The animations hold their target by handle and test it
 * again after each wait, since it can be destroyed meanwhile. LocalTextFontChanger needs
 * DataManager to exist.
 */
#include "foundation/services/UtilFuncs.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Time.h"
#include "foundation/data/DataManager.h"

namespace vorne {
namespace {

template <class Widget>
Routine Fade(Handle<Widget> widget, float to, float time, bool thenHide) {
  if (widget) {
    // Starting from the present alpha lets a new fade go on from what is on screen.
    const float from = widget->color.a;
    for (Stopwatch watch; widget;) {
      const float t = watch.Fraction(time);
      widget->color.a = Lerp(from, to, t);
      if (t >= 1) break;
      co_await EndOfFrame{};
    }
  }
  if (widget && thenHide) widget->node().SetActive(false);
  // Reached without a widget too, so the routine does not end without having waited for a frame.
  co_await NextFrame{};
}

// Which position a move starts from and which it writes. World uses the world position for both,
// WorldToLocal reads the world one and writes the local, and Local and Offset keep to the local
// one.
enum class Path { World, WorldToLocal, Local, Offset };

Routine Move(Handle<Node> node, Path path, Vec2 to, float time, CallbackDelegate callback) {
  // The start cannot be read without a node. The callback is not called then, nor if the node goes
  // midway.
  if (!node) co_return;
  const Vec2 from =
      path == Path::World || path == Path::WorldToLocal ? node->WorldPosition() : node->position;
  // The offset becomes a target: from (2, 3), an offset of (1, 0) leads to (3, 3).
  if (path == Path::Offset) to += from;
  for (Stopwatch watch; node; co_await EndOfFrame{}) {
    const float t = watch.Fraction(time);
    if (path == Path::World) {
      node->SetWorldPosition(Lerp(from, to, t));
    } else {
      node->position = Lerp(from, to, t);
      node->depth = 0;
    }
    if (t < 1) continue;
    // Comes after the last position is written, so the callback finds the node at its target.
    if (callback) callback();
    co_return;
  }
}

/// The enumerator at the position of `text` among `words`.
template <class Enum>
Enum ByPosition(std::string_view text, std::initializer_list<std::string_view> words, Enum otherwise) {
  // The index itself becomes the enumerator, so each list must keep its enum's order, counted from
  // 0. "GUN", second among the rewards, gives the value 1.
  const auto found = std::ranges::find(words, text);
  return found == words.end() ? otherwise : static_cast<Enum>(found - words.begin());
}

constexpr std::string_view kTextFont = "Fonts/Share-Regular";
constexpr std::string_view kDisplayFont = "Fonts/Youth";

/// The game has one family, whose bold face serves as the display font.
void SetFont(Label& label, std::string_view font) { label.style.bold = font == kDisplayFont; }

}  // namespace

Routine UtilFuncs::ImageFadeTo(Handle<Image> image, float toValue, float time) {
  return Fade(image, toValue, time, false);
}

Routine UtilFuncs::ImageFadeToAndDisapear(Handle<Image> image, float toValue, float time) {
  return Fade(image, toValue, time, true);
}

Routine UtilFuncs::TextFadeTo(Handle<Label> text, float toValue, float time) {
  return Fade(text, toValue, time, false);
}

Routine UtilFuncs::ImageScaleTo(Handle<Image> image, float toValue, float time) {
  // The x scale stands for both axes, so a node of uneven scale becomes even at the first write.
  const float from = image ? image->node().scale.x : 0;
  for (Stopwatch watch; image; co_await EndOfFrame{}) {
    const float t = watch.Fraction(time);
    image->node().scale = Vec2(Lerp(from, toValue, t));
    if (t >= 1) break;
  }
  co_await NextFrame{};
}

Routine UtilFuncs::GameObjectMoveTo(Handle<Node> object, Vec2 to, float time, CallbackDelegate callback) {
  return Move(object, Path::World, to, time, std::move(callback));
}

Routine UtilFuncs::GameObjectMoveToLocal(Handle<Node> object, Vec2 to, float time,
                                         CallbackDelegate callback) {
  return Move(object, Path::WorldToLocal, to, time, std::move(callback));
}

Routine UtilFuncs::RectTransformMoveToLocal(Handle<Node> rect, Vec2 to, float time,
                                            CallbackDelegate callback) {
  return Move(rect, Path::Local, to, time, std::move(callback));
}

Routine UtilFuncs::RectTransformMoveFromLocal(Handle<Node> rect, Vec2 offset, float time,
                                              CallbackDelegate callback) {
  return Move(rect, Path::Offset, offset, time, std::move(callback));
}

Routine UtilFuncs::WaitForRealSeconds(float delay) {
  if (delay > 0) co_await RealSeconds{delay};
}

std::vector<Vec2> UtilFuncs::calcBezier(Vec2 start, Vec2 end, Vec2 control1, Vec2 control2, float steps) {
  std::vector<Vec2> points;
  // Written as a negation so that it refuses NaN as well as 0 and less.
  if (!(steps > 0)) return points;
  const float stride = 1 / steps;
  // With 4 steps, u takes the values 0, 0.25, 0.5 and 0.75.
  for (float u = 0; u < 1; u += stride) {
    // The cubic Bézier sum, gathered by powers of u. At 0 only the start is left; at 1 the terms
    // would add up to the end.
    points.push_back(start + 3 * u * (control1 - start) + 3 * u * u * (start - 2.0f * control1 + control2) +
                     u * u * u * (end - start + 3.0f * (control1 - control2)));
  }
  return points;
}

Vec2 UtilFuncs::CalculateInverseTrajectoryVelocity(Vec2 initial, Vec2 terminal, Vec2 gravity,
                                                   float arrivalTime) {
  // The lower limit keeps a time of 0 or less out of the division.
  const float time = std::max(arrivalTime, static_cast<float>(kStepSeconds));
  // Solves terminal = initial + v * t + gravity * t * t / 2 for v. For a target 10 to the right,
  // gravity (0, -10) and 2 seconds, this is (5, 0) - (0, -10) = (5, 10).
  return (terminal - initial) / time - gravity * (time / 2);
}

std::vector<int> UtilFuncs::GetIntArray(int num) {
  std::vector<int> digits;
  // 305 gives 5, 0, 3.
  for (; num > 0; num /= 10) digits.push_back(num % 10);
  return digits;
}

void UtilFuncs::LocalTextFontChanger(Label& text) {
  if (DataManager::Instance()->_languageKey() == "ko_KR") return SetFont(text, kTextFont);
  SetFont(text, kDisplayFont);
  // Whole numbers throughout, so fractions are cut off: 40 becomes 30. The result is written to
  // the label, so another call starts from the smaller size and makes 22 of it.
  const int wholeSize = static_cast<int>(text.style.size) * 7518 / 10000;
  text.style.size = static_cast<float>(wholeSize);
}

E::PASSIVETYPE UtilFuncs::GetPassiveType(std::string_view text) {
  return ByPosition(text,
                    {"total_dmg_up", "total_def_up", "critRate_add", "jguard_time_add", "ca_dmg_up",
                     "reload_hit_minus", "spd_up_after_jguard", "fast_skill_motion", "second_cp_down",
                     "skill_dmg_up", "shield", "total_spd_up"},
                    E::PASSIVETYPE::DAMAGE);
}

E::ACHIEVEMANT UtilFuncs::GetAchieveType(std::string_view text) {
  // Matched by itself because ADVIEW has the place after KILLCOUNTD in the list, and a word put in
  // between would shift all those behind it.
  if (text == "KILLCOUNTE") return E::ACHIEVEMANT::KILLCOUNTE;
  return ByPosition(text,
                    {"PLAYCOUNT", "KILLCOUNTTOTAL", "GOLDEARN", "UPGRADECOUNT", "GUNUNLOCK", "SKILLSHOT",
                     "GUARD", "JUSTGUARD", "KILLCOUNTA", "KILLCOUNTB", "KILLCOUNTC", "KILLCOUNTD", "ADVIEW",
                     "CREDIT", "SUPERCOUNTER"},
                    E::ACHIEVEMANT::MAX_ACHIVEMANT);
}

E::REWARDTYPE UtilFuncs::GetRewardType(std::string_view text) {
  // A word that is not listed gives the MAX value, as with achievements, whereas an unlisted
  // passive gives DAMAGE.
  return ByPosition(text, {"GOLD", "GUN", "COSTUME", "COIN"}, E::REWARDTYPE::MAX_REWARDTYPE);
}

}  // namespace vorne
