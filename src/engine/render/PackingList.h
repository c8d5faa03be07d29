#pragma once

#include <filesystem>

/// The names and sizes of the baked pictures, rigs, effects and fonts. Many are first needed in mid-game;
/// the list lets a copy of the game that is incomplete say so at its start.
namespace vorne::PackingList {

/// For the bake: lists what the folder holds now.
void Write(const std::filesystem::path& folder);
/// Throws, naming the file, if one that is listed is missing or has another size. No list is no complaint.
void Check(const std::filesystem::path& folder);

}  // namespace vorne::PackingList
