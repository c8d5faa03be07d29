/*
 * Turns the recipes under the sounds folder into one ogg clip each and packs the clips into a
 * single zip. The sound list gives the pack's file name and the names that the recipes must match
 * one to one. A clip is rendered again only if its stamp does not fit the digest of its inputs or
 * its file is gone, and the pack follows the same rule with a digest over the clips' digests.
 * Packing has to come after rendering, since it reads the finished clip files.
 */
#include "bake/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/SoundsRecipe.h"
#include "bake/SoundsStudio.h"
#include "bake/Support.h"
#include "engine/platform/Files.h"

namespace vorne::bake {
namespace {

namespace fs = std::filesystem;
using sound::Recipe;

// Change this whenever the same recipe would render differently, so that cached clips are made anew.
constexpr char kRendererVersion[] = "1";

struct SoundList {
  std::string pack;
  std::vector<std::string> names;
};

// Malformed JSON, a missing key and a value of the wrong type all arrive as the same exception
// type, which is rethrown with the file's path in front.
SoundList ReadSoundList(const fs::path& file) {
  try {
    const auto json = nlohmann::json::parse(Files::ReadOrThrow(file));
    return {json.at("BundleAssetName").get<std::string>(), json.at("Data").get<std::vector<std::string>>()};
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// Longest first, so that the music does not hold up the end of a parallel bake.
std::vector<Recipe> ReadAllRecipes(const fs::path& folder) {
  std::vector<Recipe> recipes;
  for (const fs::path& file : Files::Under(folder, ".sound")) {
    for (Recipe& recipe : sound::ReadRecipes(file)) recipes.push_back(std::move(recipe));
  }
  // Being stable, the sort keeps recipes of equal length in the order they were read. That order
  // also decides the order of the digests in Pack.
  std::ranges::stable_sort(recipes, std::greater(), &Recipe::length);
  return recipes;
}

// Every clip must have one recipe and one entry in the list.
void CheckNames(const SoundList& list, const fs::path& list_file, const std::vector<Recipe>& recipes) {
  for (const Recipe& recipe : recipes) {
    if (std::ranges::count(list.names, recipe.name) != 1) {
      throw std::runtime_error(
          fmt::format("{}: {} must be in the sound list exactly once", recipe.origin, recipe.name));
    }
  }
  // The first loop cannot see a second recipe of the same name, nor an entry without a recipe;
  // this one finds both, as a count of 2 or 0.
  for (const std::string& name : list.names) {
    const auto count = std::ranges::count(recipes, name, &Recipe::name);
    if (count != 1) {
      throw std::runtime_error(fmt::format("{}: {} has {} recipes", list_file.string(), name, count));
    }
  }
}

std::string DigestOf(const Recipe& recipe, const fs::path& assets) {
  std::string inputs = kRendererVersion + recipe.text;
  for (const sound::Layer& layer : recipe.layers) {
    // The recipe's text only names the score file, so the file's contents are added; otherwise an
    // edited score would leave the old clip in use.
    if (layer.source.name == "score") inputs += Files::ReadOrThrow(assets / layer.source.Word(0));
  }
  return Digest(inputs);
}

struct Clip {
  fs::path file;
  std::string digest;
};

fs::path StampOf(const Recipe& recipe, const fs::path& cache) { return cache / (recipe.name + ".stamp"); }

bool IsBaked(const Clip& clip, const Recipe& recipe, const fs::path& cache) {
  return IsFresh(StampOf(recipe, cache), clip.digest) && fs::exists(clip.file);
}

void BakeClip(const Clip& clip, const Recipe& recipe, const fs::path& assets, const fs::path& cache) {
  try {
    // The old stamp goes first. If rendering stopped halfway and the recipe were then changed
    // back, that stamp would match again and vouch for a broken clip.
    fs::remove(StampOf(recipe, cache));
    // The scratch folder bears the recipe's name, which CheckNames has found to be unique, so
    // clips rendered in parallel do not share files.
    sound::Studio(recipe, assets, cache / recipe.name).Record(clip.file);
    WriteFile(StampOf(recipe, cache), clip.digest);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}: {}", recipe.origin, recipe.name, error.what()));
  }
}

void Pack(const std::vector<Clip>& clips, const fs::path& pack, const fs::path& stamp) {
  // The clips are stored without compression, as ogg is compressed already, and without their
  // folders.
  std::vector<std::string> command = {"zip", "-q", "-0", "-j", "-X", pack.string()};
  std::string digests;
  for (const Clip& clip : clips) {
    command.push_back(clip.file.string());
    digests += clip.digest;
  }
  const std::string digest = Digest(digests);
  if (IsFresh(stamp, digest) && fs::exists(pack)) return;
  fs::remove(pack);  // zip would keep the entries of an old one.
  RunTool(command);
  WriteFile(stamp, digest);
}

}  // namespace

void BakeSounds(const fs::path& assets, const fs::path& out) {
  const fs::path list_file = assets / "sounds" / "SoundList.json";
  const SoundList list = ReadSoundList(list_file);
  const std::vector<Recipe> recipes = ReadAllRecipes(assets / "sounds");
  CheckNames(list, list_file, recipes);

  const fs::path cache = out / "cache" / "sounds";
  fs::create_directories(cache);
  fs::create_directories(out / "sounds");
  std::vector<Clip> clips;
  // Indices that hold for both `clips` and `recipes`, which run in the same order.
  std::vector<std::size_t> stale;
  for (const Recipe& recipe : recipes) {
    clips.push_back({cache / (recipe.name + ".ogg"), DigestOf(recipe, assets)});
    if (!IsBaked(clips.back(), recipe, cache)) stale.push_back(clips.size() - 1);
  }
  SayStage("Sounds", stale.size(), clips.size(), "render");
  InParallel(stale.size(), [&](size_t i) { BakeClip(clips[stale[i]], recipes[stale[i]], assets, cache); });
  Pack(clips, out / "sounds" / list.pack, cache / "pack.stamp");
  WriteFile(out / "sounds" / list_file.filename(), Files::ReadOrThrow(list_file));
}

}  // namespace vorne::bake
