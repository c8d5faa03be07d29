#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/particles/Effect.h"

// The readers behind `Assets`. Each throws on a mistake in its source.

namespace vorne {

using AssetJson = nlohmann::ordered_json;

Rig ReadRig(const AssetJson& source);
Effect ReadEffect(const AssetJson& source);

/// Unlike their twins in `Assets`, these throw when the name does not exist.
const Sheet& RequireSheet(std::string_view name);
const Sprite& RequireSprite(std::string_view name);
const Effect& RequireEffect(std::string_view name);

/// Catches misspelt keys, which would otherwise be ignored.
void AllowKeys(const AssetJson& object, std::initializer_list<std::string_view> known);
/// A member that may be missing, in which case it has no elements.
const AssetJson& Member(const AssetJson& object, const char* key);

inline Vec2 ReadPair(const AssetJson& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }
/// Sources have y pointing down.
inline Vec2 FlipY(Vec2 point) { return {point.x, -point.y}; }

}  // namespace vorne
