/*
 * Turns each drawing into one sheet per skin and scale, and bakes only what is out of date.
 * ListSheets makes the jobs, BakeArt drops those whose stamp and products are still good, and the
 * rest are rendered in parallel, each to files of its own. Products that no job names are deleted
 * first, and the assets are loaded last, from the finished output folder.
 */
#include "bake/Art.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "bake/Atlas.h"
#include "bake/Support.h"
#include "engine/platform/Files.h"
#include "engine/render/Assets.h"

namespace vorne::bake {
namespace {

namespace fs = std::filesystem;

/// Raise it when the way of baking changes, so that every sheet is made again.
constexpr const char* kBakerVersion = "1";

struct SheetJob {
  fs::path source;
  std::string name;
  std::string skin;
  bool resident;
  bool firstSkin;
  std::string digest;
  /// Of a small bake; none for the drawing's own.
  std::optional<float> scale;
};

// Puts the file's name before the message; whatever std::exception came in, a runtime_error goes
// out.
template <class Action>
auto Blaming(const fs::path& file, Action action) {
  try {
    return action();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::vector<SheetJob> ListSheets(const fs::path& folder) {
  std::vector<SheetJob> jobs;
  std::set<std::string> drawings;
  for (const fs::path& source : Files::Under(folder, ".svg")) {
    const std::string stem = source.stem().string(), svg = Files::ReadOrThrow(source);
    // Products are named by the stem alone, so two drawings of one name in different folders would
    // overwrite each other.
    if (!drawings.insert(stem).second)
      throw std::runtime_error(source.string() + ": another drawing has this name");
    const DrawingInfo info = Blaming(source, [&] { return ReadDrawingInfo(svg); });
    const auto add = [&](const std::string& name, std::optional<float> scale) {
      // A drawing "hero" with skins red and blue and a small bake gives hero.red, hero.blue,
      // hero_small.red and hero_small.blue; red is the first skin in both pairs.
      for (const std::string& skin : info.skins) {
        jobs.push_back({source, skin.empty() ? name : name + '.' + skin, skin, info.resident,
                        !skin.empty() && skin == info.skins.front(), Digest(kBakerVersion + svg), scale});
      }
    };
    add(stem, std::nullopt);
    if (info.small > 0) add(stem + "_small", info.small);
  }
  return jobs;
}

// Paths are compared as written, so those in `kept` must begin with the same `folder`.
void RemoveFilesExcept(const fs::path& folder, const std::set<fs::path>& kept) {
  if (!fs::exists(folder)) return;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !kept.contains(entry.path())) stale.push_back(entry.path());
  }
  // Deleted only after the walk, as it is unspecified whether a directory iterator notices files
  // removed under it.
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

void CopyFolder(const fs::path& assets, const fs::path& out, const char* folder) {
  std::set<fs::path> copies;
  for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
    if (!entry.is_regular_file()) continue;
    const fs::path copy = *copies.insert(out / entry.path().lexically_relative(assets)).first;
    const std::string content = Files::ReadOrThrow(entry.path());
    // Files that already match are not written, so their times do not change.
    if (!fs::exists(copy) || Files::ReadOrThrow(copy) != content) WriteFile(copy, content);
  }
  RemoveFilesExcept(out / folder, copies);
}

void BakeArt(const fs::path& assets, const fs::path& out) {
  std::vector<SheetJob> jobs = ListSheets(assets / "art");
  const auto stampOf = [&](const SheetJob& job) { return out / "cache" / "art" / job.name; };
  const auto fileOf = [&](const SheetJob& job, const char* extension) {
    return out / "art" / (job.name + extension);
  };

  // Taken from all jobs before the fresh ones are dropped, or the files of those would be deleted.
  std::set<fs::path> products;
  for (const SheetJob& job : jobs) products.insert({fileOf(job, ".png"), fileOf(job, ".json")});
  RemoveFilesExcept(out / "art", products);
  const std::size_t all = jobs.size();
  std::erase_if(jobs, [&](const SheetJob& job) {
    return IsFresh(stampOf(job), job.digest) && fs::exists(fileOf(job, ".png")) &&
           fs::exists(fileOf(job, ".json"));
  });
  SayStage("Pictures", jobs.size(), all, "draw");

  InParallel(jobs.size(), [&](std::size_t index) {
    const SheetJob& job = jobs[index];
    // The stamp goes first and comes back last, so a bake that stops halfway is done again next
    // time.
    fs::remove(stampOf(job));
    Blaming(job.source, [&] {
      WriteAtlas(RenderPieces(Files::ReadOrThrow(job.source), job.skin, job.scale), job.resident,
                 job.firstSkin, fileOf(job, ""));
    });
    WriteFile(stampOf(job), job.digest);
  });

  CopyFolder(assets, out, "rigs");
  CopyFolder(assets, out, "effects");
  Assets::Open(out);
  Assets::LoadAll();
}

}  // namespace vorne::bake
