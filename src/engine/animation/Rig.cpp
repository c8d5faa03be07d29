/*
 * Evaluates keyframe tracks: a value comes from the two keys around a time, shaped by the ease of
 * the later one.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

namespace vorne {
namespace {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t * (0.5f + t / 2);
    case Ease::Out: return 1 - left * left * (0.5f + left / 2);
    // Starts at 0 and ends at 1 but goes past it on the way: at t = 0.5 it gives 1.0875.
    case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace

float Track::ValueAt(float time) const {
  // Needs at least one key, in order of time. A key counts once its time is reached, so the
  // division below cannot be by zero, even if two keys share a time.
  const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.value;
  return from.value + (to->value - from.value) * Eased(to->ease, (time - from.time) / (to->time - from.time));
}

float Peak(const Rig& rig, std::string_view bone, Channel channel, float rest) {
  std::optional<float> peak;
  for (const Clip& clip : rig.clips) {
    for (const Track& track : clip.tracks) {
      if (track.channel != channel || rig.bones.at(track.bone).name != bone) continue;
      for (const Track::Key& key : track.keys) peak = std::max(peak.value_or(key.value), key.value);
    }
  }
  return peak.value_or(rest);
}

}  // namespace vorne
