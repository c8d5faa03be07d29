#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorne {

struct Effect;
struct Rig;
struct Sheet;
struct Sprite;

/// The baked art, read once and kept for the life of the process. Asking for a name that does not exist logs
/// an error and gives an empty stand-in, never null.
namespace Assets {

/// Throws if the folder holds no baked art.
void Open(const std::filesystem::path& folder);
const std::filesystem::path& Folder();
/// Reads everything now rather than on first use. Throws, naming the file, if something is broken.
void LoadAll();

/// "ui/panel", or "guardian.forest/head".
const Sprite* GetSprite(std::string_view name);
/// "guardian" (its first skin) or "guardian.forest".
const Sheet* GetSheet(std::string_view name);
const Rig* GetRig(std::string_view name);
const Effect* GetEffect(std::string_view name);

std::vector<std::string> SheetNames();
std::vector<std::string> RigNames();
std::vector<std::string> EffectNames();
std::filesystem::path TextureFile(const Sheet& sheet);

}  // namespace Assets

}  // namespace vorne
