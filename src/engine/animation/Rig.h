#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"

namespace vorne {

struct Effect;

// A rig as the animator and the figure use it: design pixels, y up, degrees counter-clockwise.
// docs/assets.md describes the source.

enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kChannelCount };
enum class Ease { Smooth, Linear, In, Out, Back, Step };

/// One bone's channels. Position and rotation add to the rest pose, and scale multiplies it.
using BonePose = std::array<float, kChannelCount>;

struct Track {
  struct Key {
    float time;
    float value;
    Ease ease;
  };

  int bone = 0;
  Channel channel = kX;
  std::vector<Key> keys;

  float ValueAt(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  /// Its argument, whichever kind it has.
  std::string text = {};
  float number = 0;
};

struct Clip {
  struct Burst {
    float time;
    int effect;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  std::vector<Burst> bursts;
};

struct Rig {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;
    /// From the rig's origin.
    Vec2 at{0, 0};
    float opacity = 1;
    float swayDegrees = 0, swayPeriod = 1, swayPhase = 0;
    /// Which channels any clip moves. A widget keeps the others.
    std::array<bool, kChannelCount> moved{};
  };
  struct Limb {
    int upper, lower, end, target;
  };
  struct Group {
    std::string name;
    std::string material;
    int bone = kNone;
    bool rigid = false;
    bool hidden = false;
  };
  struct Piece {
    /// A piece of the skin, or else a sprite with its own place.
    std::string name;
    const Sprite* sprite = nullptr;
    Transform placement;
    /// One bone, or the chain that it bends over.
    std::vector<int> bones;
    int group = 0;
    Color color;
    Blend blend = Blend::Normal;
  };
  struct Attachment {
    std::string name;
    const Effect* effect = nullptr;
    int bone = kNone;
    Vec2 at{0, 0};
    bool play = false;
    bool behind = false;
  };
  struct State {
    std::string name;
    std::string trigger;
    int clip = 0;
    std::vector<int> from;
    bool locked = false;
    int next = kNone;
    std::string heldBy;
    float blend = 0;
  };

  std::string name;
  /// False for a rig whose "bones" are widgets that already exist.
  bool isFigure = false;
  const Sheet* sheet = nullptr;
  /// In the drawing's coordinates.
  Vec2 origin{0, 0};
  std::optional<float> clipBelow;

  std::vector<Bone> bones;
  std::vector<Limb> limbs;
  std::vector<Group> groups;
  std::vector<Piece> pieces;
  std::vector<Attachment> attachments;
  std::vector<Clip> clips;
  std::vector<State> states;
  int defaultState = kNone;
};

/// The largest value that any clip of `rig` gives the channel of the bone named `bone`, or `rest` if none
/// moves it.
float Peak(const Rig& rig, std::string_view bone, Channel channel, float rest);

}  // namespace vorne
