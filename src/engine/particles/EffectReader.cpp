#include "engine/render/AssetJson.h"

namespace vorne {
namespace {

/// One value, or a list of them.
std::vector<AssetJson> ListOf(const AssetJson& value) {
  return value.is_array() ? value.get<std::vector<AssetJson>>() : std::vector<AssetJson>(1, value);
}

template <class T, class Read>
void ReadList(const AssetJson& source, const char* key, std::vector<T>& list, Read read) {
  if (source.contains(key)) {
    list.clear();
    for (const AssetJson& value : ListOf(source[key])) list.push_back(read(value));
  }
  if (list.empty()) throw std::runtime_error(std::string("an emitter needs a ") + key);
}

void ReadRange(const AssetJson& source, const char* key, Emitter::Range& range, float sign = 1) {
  if (!source.contains(key)) return;
  const Vec2 ends = source[key].is_array() ? ReadPair(source[key]) : Vec2(source[key].get<float>());
  range = {ends.x * sign, ends.y * sign};
}

Emitter ReadEmitter(const AssetJson& source) {
  AllowKeys(source, {"sprite", "additive", "burst", "rate",     "delay", "life",   "at",     "box",
                     "radius", "speed",    "angle", "gravity",  "drag",  "wander", "size",   "aspect",
                     "grow",   "color",    "alpha", "rotation", "spin",  "align",  "stretch"});
  Emitter emitter{.blend = source.value("additive", false) ? Blend::Additive : Blend::Normal,
                  .burst = source.value("burst", 0),
                  .rate = source.value("rate", 0.0f),
                  .delay = source.value("delay", 0.0f),
                  .drag = source.value("drag", 0.0f),
                  .wander = source.value("wander", 0.0f),
                  .aspect = source.value("aspect", 1.0f),
                  .align = source.value("align", false),
                  .stretch = source.value("stretch", 0.0f)};

  const auto number = [](const AssetJson& value) { return value.get<float>(); };
  ReadList(source, "sprite", emitter.sprites,
           [](const AssetJson& name) { return &RequireSprite(name.get<std::string>()); });
  ReadList(source, "color", emitter.color,
           [](const AssetJson& text) { return Color::Parse(text.get<std::string>()); });
  ReadList(source, "grow", emitter.grow, number);
  ReadList(source, "alpha", emitter.alpha, number);

  ReadRange(source, "life", emitter.life);
  ReadRange(source, "radius", emitter.radius);
  ReadRange(source, "speed", emitter.speed);
  ReadRange(source, "size", emitter.size);
  // Sources have y down and clockwise angles.
  ReadRange(source, "angle", emitter.angle, -1);
  ReadRange(source, "rotation", emitter.rotation, -1);
  ReadRange(source, "spin", emitter.spin, -1);
  if (source.contains("at")) emitter.at = FlipY(ReadPair(source["at"]));
  if (source.contains("gravity")) emitter.gravity = FlipY(ReadPair(source["gravity"]));
  if (source.contains("box")) emitter.box = ReadPair(source["box"]);
  return emitter;
}

}  // namespace

Effect ReadEffect(const AssetJson& source) {
  AllowKeys(source, {"duration", "loop", "local", "prewarm", "emitters"});
  Effect effect{.duration = source.value("duration", 1.0f),
                .loop = source.value("loop", false),
                .local = source.value("local", false),
                .prewarm = source.value("prewarm", 0.0f)};
  if (effect.duration <= 0) throw std::runtime_error("its duration must be above 0");
  for (const AssetJson& emitter : source.at("emitters")) effect.emitters.push_back(ReadEmitter(emitter));
  return effect;
}

}  // namespace vorne
