/*
 * Turns a rig's JSON source into a Rig, with names replaced by indices and y and angles flipped.
 * Sections are read in a fixed order, since clips look up effects, pieces look up bones and
 * renderers, and states look up clips. Within a clip, ReadPose resolves named and inherited poses,
 * ReadCurves merges them with explicit tracks, and ReadClip checks and stores the result. Problems
 * are thrown as exceptions, to which ReadEach adds the section and the entry.
 */
#include <fmt/format.h>

#include "engine/render/AssetJson.h"

namespace vorne {
namespace {

constexpr float kFigureBlendSeconds = 0.08f;

template <class T>
int FindNamed(const std::vector<T>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? Rig::kNone : static_cast<int>(found - list.begin());
}

template <class T>
int IndexOf(const std::vector<T>& list, const std::string& name, const char* kind) {
  const int index = FindNamed(list, name);
  if (index == Rig::kNone) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
  return index;
}

Ease ReadEase(const AssetJson& key) {
  static const std::map<std::string, Ease> eases{{"smooth", Ease::Smooth}, {"linear", Ease::Linear},
                                                 {"in", Ease::In},         {"out", Ease::Out},
                                                 {"back", Ease::Back},     {"step", Ease::Step}};
  // A key is a time, a value or pose, and perhaps an ease as its third element; without one it is
  // smooth.
  if (key.size() < 3) return Ease::Smooth;
  const auto found = eases.find(key[2]);
  if (found == eases.end()) throw std::runtime_error("there is no ease " + key[2].dump());
  return found->second;
}

std::vector<Channel> ReadChannels(const std::string& name) {
  static const std::map<std::string, std::vector<Channel>> channels{
      {"x", {kX}},       {"y", {kY}},       {"r", {kRotation}},       {"sx", {kScaleX}},
      {"sy", {kScaleY}}, {"a", {kOpacity}}, {"s", {kScaleX, kScaleY}}};
  const auto found = channels.find(name);
  if (found == channels.end()) throw std::runtime_error("there is no channel \"" + name + '"');
  return found->second;
}

/// Sources have y down and clockwise angles.
float ReadValue(Channel channel, const AssetJson& value) {
  // A y of 10 in the source becomes -10, while x, scales and opacity pass through unchanged.
  return value.get<float>() * (channel == kY || channel == kRotation ? -1.0f : 1.0f);
}

class RigReader {
 public:
  // The source is held by reference, so it must outlive the reader.
  explicit RigReader(const AssetJson& source) : _source(source) {}

  Rig Read() {
    AllowKeys(_source, {"sheet", "origin", "clipBelow", "bones", "ik", "renderers", "pieces", "effects",
                        "poses", "clips", "default", "states"});
    _rig.isFigure = _source.contains("bones");
    if (_source.contains("sheet")) _rig.sheet = &RequireSheet(_source["sheet"].get<std::string>());
    if (_source.contains("origin")) _rig.origin = ReadPair(_source["origin"]);
    // Turned into a height above the origin: with the origin at y 200, a line at 180 becomes 20.
    if (_source.contains("clipBelow")) _rig.clipBelow = _rig.origin.y - _source["clipBelow"].get<float>();

    ReadEach("bones", &RigReader::ReadBone);
    ReadEach("ik", &RigReader::ReadLimb);
    ReadEach("renderers", &RigReader::ReadGroup);
    // Pieces that name no renderer belong to group 0, so there has to be one.
    if (_rig.groups.empty()) _rig.groups.push_back({.name = "Body", .material = "Body"});
    ReadEach("pieces", &RigReader::ReadPiece);
    ReadEach("effects", &RigReader::ReadAttachment);
    ReadEach("clips", &RigReader::ReadClip);
    ReadStates();
    // The rig is moved out, so a reader can be used once.
    return std::move(_rig);
  }

 private:
  using Slot = std::pair<int, Channel>;
  using Pose = std::map<Slot, float>;

  void ReadEach(const char* section, void (RigReader::*read)(const std::string&, const AssetJson&)) {
    for (const auto& [name, entry] : Member(_source, section).items()) {
      try {
        (this->*read)(name, entry);
      } catch (const std::exception& error) {
        // The message then reads like: clips "run": there is no effect "dust".
        throw std::runtime_error(fmt::format("{} \"{}\": {}", section, name, error.what()));
      }
    }
  }

  int Bone(const std::string& name) {
    // A widget rig learns its targets from its clips.
    if (!_rig.isFigure && FindNamed(_rig.bones, name) == Rig::kNone) _rig.bones.push_back({.name = name});
    return IndexOf(_rig.bones, name, "bone");
  }

  int OptionalBone(const AssetJson& entry, const char* key) {
    return entry.contains(key) ? Bone(entry[key]) : Rig::kNone;
  }

  /// The entry's "at", or else the place of the bone.
  Vec2 Place(const AssetJson& entry, int bone) const {
    // With the origin at (100, 200), an "at" of (110, 150) becomes (10, 50).
    if (entry.contains("at")) return FlipY(ReadPair(entry["at"]) - _rig.origin);
    return bone == Rig::kNone ? Vec2(0) : _rig.bones[bone].at;
  }

  void ReadBone(const std::string& name, const AssetJson& entry) {
    AllowKeys(entry, {"at", "parent", "sway", "a"});
    // The parent must have been read already, or the lookup throws. Figure::OnAttach relies on
    // this order when it builds the nodes.
    Rig::Bone bone{.name = name, .parent = OptionalBone(entry, "parent"), .opacity = entry.value("a", 1.0f)};
    bone.at = Place(entry, bone.parent);
    if (entry.contains("sway")) {
      // The three numbers are degrees, period and phase. The degrees change sign because angles in
      // the source run clockwise.
      bone.swayDegrees = -entry["sway"].at(0).get<float>();
      bone.swayPeriod = entry["sway"].at(1);
      bone.swayPhase = entry["sway"].at(2);
    }
    // All channels of a figure count as moved, so that a pose writes them all and those without a
    // track go back to rest.
    bone.moved.fill(true);
    _rig.bones.push_back(bone);
  }

  void ReadLimb(const std::string&, const AssetJson& entry) {
    AllowKeys(entry, {"upper", "lower", "end", "target"});
    const Rig::Limb limb{Bone(entry.at("upper")), Bone(entry.at("lower")), Bone(entry.at("end")),
                         Bone(entry.at("target"))};
    // Animator::Reach takes the positions of lower and end as the two sides of its triangle, which
    // holds just for direct children.
    if (_rig.bones[limb.lower].parent != limb.upper || _rig.bones[limb.end].parent != limb.lower) {
      throw std::runtime_error("upper, lower and end must be parent, child and grandchild");
    }
    _rig.limbs.push_back(limb);
  }

  void ReadGroup(const std::string& name, const AssetJson& entry) {
    AllowKeys(entry, {"material", "bone", "rigid", "hidden"});
    _rig.groups.push_back({name, entry.value("material", name), OptionalBone(entry, "bone"),
                           entry.value("rigid", false), entry.value("hidden", false)});
  }

  void ReadPiece(const std::string&, const AssetJson& entry) {
    AllowKeys(entry,
              {"name", "sprite", "bone", "bend", "renderer", "at", "scale", "rotate", "color", "additive"});
    Rig::Piece piece{.name = entry.value("name", "")};
    for (const AssetJson& bone : Member(entry, "bend")) piece.bones.push_back(Bone(bone));
    // Without "bend" or "bone", a piece hangs on the bone that has its own name.
    if (piece.bones.empty()) piece.bones.push_back(Bone(entry.value("bone", piece.name)));
    if (entry.contains("renderer")) piece.group = IndexOf(_rig.groups, entry["renderer"], "renderer");
    if (entry.contains("color")) piece.color = Color::Parse(entry["color"].get<std::string>());
    if (entry.value("additive", false)) piece.blend = Blend::Additive;

    if (entry.contains("sprite")) {
      const AssetJson scale = entry.value("scale", AssetJson(1));
      piece.sprite = &RequireSprite(entry["sprite"].get<std::string>());
      // Without "at", the sprite sits at the place of its first bone. Its rotation is negated like
      // the other angles.
      piece.placement = Transform::Of(Place(entry, piece.bones[0]), -entry.value("rotate", 0.0f),
                                      scale.is_array() ? ReadPair(scale) : Vec2(scale.get<float>()));
    } else if (!_rig.sheet || !_rig.sheet->Find(piece.name)) {
      // The bake lists every piece in every skin, as an empty one where the skin lacks it.
      throw std::runtime_error("the sheet has no piece \"" + piece.name + '"');
    }
    _rig.pieces.push_back(std::move(piece));
  }

  void ReadAttachment(const std::string& name, const AssetJson& entry) {
    AllowKeys(entry, {"effect", "bone", "at", "play", "behind"});
    const int bone = OptionalBone(entry, "bone");
    // An attachment without "effect" uses its own name to find one.
    _rig.attachments.push_back({name, &RequireEffect(entry.value("effect", name)), bone, Place(entry, bone),
                                entry.value("play", false), entry.value("behind", false)});
  }

  Pose ReadPose(const AssetJson& entry, int nesting = 0) {
    constexpr int kDeepestNesting = 32;
    // Named poses and "from" may lead back to each other; the limit turns such a circle into an
    // error instead of endless recursion.
    if (nesting > kDeepestNesting) throw std::runtime_error("a pose comes from itself");
    if (entry.is_string()) {
      const AssetJson& named = Member(Member(_source, "poses"), entry.get<std::string>().c_str());
      if (named.is_null()) throw std::runtime_error("there is no pose " + entry.dump());
      return ReadPose(named, nesting + 1);
    }
    // The base is read first, so that the entry's own channels replace those of the base. A pose
    // from "stand" that sets r of "arm" to 10 keeps the rest of "stand" and turns that arm to -10.
    Pose pose = entry.contains("from") ? ReadPose(entry["from"], nesting + 1) : Pose{};
    for (const auto& [bone, channels] : entry.items()) {
      if (bone == "from") continue;
      for (const auto& [name, value] : channels.items()) {
        for (const Channel channel : ReadChannels(name))
          pose[{Bone(bone), channel}] = ReadValue(channel, value);
      }
    }
    return pose;
  }

  // The value that leaves a bone as it is: 0 for what is added, 1 for what is multiplied, and the
  // bone's own opacity, which replaces instead.
  float Rest(Slot slot) const {
    if (slot.second == kOpacity) return _rig.bones[slot.first].opacity;
    return slot.second == kScaleX || slot.second == kScaleY ? 1 : 0;
  }

  std::map<Slot, std::vector<Track::Key>> ReadCurves(const AssetJson& entry) {
    std::map<Slot, std::vector<Track::Key>> curves;
    const AssetJson& keys = Member(entry, "keys");
    std::vector<Pose> poses;
    for (const AssetJson& key : keys) {
      // The first pass just collects the channels that some pose sets, each with an empty curve.
      for (const auto& [slot, value] : poses.emplace_back(ReadPose(key.at(1)))) curves[slot];
    }
    for (auto& [slot, curve] : curves) {
      for (std::size_t i = 0; i < poses.size(); ++i) {
        const auto posed = poses[i].find(slot);
        // Every pose then gives a key to every collected channel. If an arm is set in the middle
        // one of three poses alone, its curve runs from rest to that value and back to rest.
        curve.push_back(
            {keys[i].at(0), posed == poses[i].end() ? Rest(slot) : posed->second, ReadEase(keys[i])});
      }
    }

    for (const auto& [bone, channels] : Member(entry, "tracks").items()) {
      for (const auto& [name, track] : channels.items()) {
        for (const Channel channel : ReadChannels(name)) {
          // An explicit track replaces the whole curve that the poses gave this channel; the two
          // are not mixed.
          auto& curve = curves[{Bone(bone), channel}] = {};
          for (const AssetJson& key : track)
            curve.push_back({key.at(0), ReadValue(channel, key.at(1)), ReadEase(key)});
        }
      }
    }
    return curves;
  }

  void ReadClip(const std::string& name, const AssetJson& entry) {
    AllowKeys(entry, {"length", "loop", "keys", "tracks", "events", "bursts"});
    Clip clip{.name = name, .length = entry.at("length"), .loop = entry.value("loop", false)};
    // Animator::Advance takes the length off the time until the time is below it, which would not
    // end with a length of 0.
    if (clip.length <= 0) throw std::runtime_error("its length must be above 0");

    for (auto& [slot, keys] : ReadCurves(entry)) {
      // Track::ValueAt depends on both conditions. Two keys at the same time are allowed and make
      // a jump.
      if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::time)) {
        throw std::runtime_error("the keys of \"" + _rig.bones[slot.first].name + "\" are not in order");
      }
      // For a widget this marks the channel as one that the animator may write; its other channels
      // are left alone.
      _rig.bones[slot.first].moved[slot.second] = true;
      clip.tracks.push_back({slot.first, slot.second, std::move(keys)});
    }
    for (const AssetJson& source : Member(entry, "events")) {
      ClipEvent& event = clip.events.emplace_back(ClipEvent{source.at(0), source.at(1)});
      // The animator fires no further than the length, so a later event would not be reached.
      if (event.time < 0 || event.time > clip.length)
        throw std::runtime_error(event.name + " is outside the clip");
      if (source.size() > 2 && source[2].is_string()) event.text = source[2];
      if (source.size() > 2 && source[2].is_number()) event.number = source[2];
    }
    for (const AssetJson& burst : Member(entry, "bursts")) {
      // The index of the attachment is also that of the effect in Figure::effects().
      clip.bursts.push_back({burst.at(0), IndexOf(_rig.attachments, burst.at(1), "effect")});
    }
    // Animator::Enter searches these lists by time. The stable sort keeps events at the same time
    // in the order of the source.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    std::ranges::stable_sort(clip.bursts, {}, &Clip::Burst::time);
    _rig.clips.push_back(std::move(clip));
  }

  void ReadState(const std::string& name, const AssetJson& entry) {
    AllowKeys(entry, {"clip", "trigger", "from", "locked", "next", "while", "blend"});
    // ReadStates has added the state by now. Nothing is added to the list while this reference is
    // in use.
    Rig::State& state = _rig.states[FindNamed(_rig.states, name)];
    // Trigger and clip default to the state's name: an empty entry "run" plays the clip "run" on
    // the trigger "run".
    state.trigger = entry.value("trigger", name);
    state.clip = IndexOf(_rig.clips, entry.value("clip", name), "clip");
    for (const AssetJson& from : Member(entry, "from"))
      state.from.push_back(IndexOf(_rig.states, from, "state"));
    state.locked = entry.value("locked", false);
    if (entry.contains("next")) state.next = IndexOf(_rig.states, entry["next"], "state");
    state.heldBy = entry.value("while", "");
    // Widgets change state without a blend unless they ask for one.
    state.blend = entry.value("blend", _rig.isFigure ? kFigureBlendSeconds : 0);
  }

  void ReadStates() {
    if (_source.contains("states")) {
      // All names go in first, so that "from" and "next" can point to states further down.
      for (const auto& [name, entry] : _source["states"].items()) _rig.states.push_back({.name = name});
      ReadEach("states", &RigReader::ReadState);
    } else {
      for (const Clip& clip : _rig.clips) {
        _rig.states.push_back({.name = clip.name});
        // Without a "states" section each clip becomes a state of its own, with the defaults for
        // everything.
        ReadState(clip.name, AssetJson::object());
      }
    }
    // Without a default the rig starts with no state, and its bones keep their rest pose.
    if (_source.contains("default")) _rig.defaultState = IndexOf(_rig.states, _source["default"], "state");
    DropUnplayedClips();
  }

  /// A rig inherits its base's clips, but owns only those that its states play.
  void DropUnplayedClips() {
    std::vector<Clip> played;
    for (Rig::State& state : _rig.states) {
      // States that share a clip share its one copy, and the indices are renumbered in order of
      // first use. If the states play "jump" and then "idle" out of "idle", "run" and "jump",
      // these become 0 and 1, and "run" is dropped.
      const Clip& clip = _rig.clips[state.clip];
      if (FindNamed(played, clip.name) == Rig::kNone) played.push_back(clip);
      state.clip = FindNamed(played, clip.name);
    }
    _rig.clips = std::move(played);
  }

  const AssetJson& _source;
  Rig _rig;
};

}  // namespace

Rig ReadRig(const AssetJson& source) { return RigReader(source).Read(); }

}  // namespace vorne
