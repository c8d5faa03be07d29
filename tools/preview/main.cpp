/*
 * Reads what to draw from the command line, opens the baked assets and lets the matching preview
 * function write the picture. Exceptions and logged errors both lead to a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Assets.h"
#include "preview/ContactSheet.h"

int main(int argc, char** argv) {
  using namespace vorne;
  // The default is found from the program's own folder, so it does not depend on where the program
  // is started.
  std::filesystem::path assets = Files::ProgramFolder() / ".." / "assets", png;
  std::string kind, name;
  preview::RigOptions options;
  CLI::App app("Draws a baked sheet, rig or effect of Vorne as a picture.");
  app.add_option("kind", kind, "What it is")->required()->check(CLI::IsMember({"sheet", "rig", "effect"}));
  app.add_option("name", name, "Its name")->required();
  app.add_option("png", png, "The picture to write")->required();
  app.add_option("--assets", assets, "The baked assets");
  app.add_option("--clip", options.clip, "Only this clip, in more frames");
  app.add_option("--skin", options.skin, "The figure's skin");
  app.add_option("--zoom", options.zoom, "Pixels for each design pixel");
  app.add_option("--at", options.at, "One large frame, at this time");
  CLI11_PARSE(app, argc, argv);

  try {
    // Declared before the platform, which is given its path, so that the folder is removed only
    // after the platform is gone.
    const Files::TemporaryFolder saves;
    Platform platform(assets, saves.Path());
    Assets::Open(assets);
    // The check on kind lets exactly one of these three run.
    if (kind == "sheet") preview::DrawSheet(name, png);
    if (kind == "rig") preview::DrawRig(name, options, png);
    if (kind == "effect") preview::DrawEffect(name, png);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vorne-preview: {}\n", error.what());
    return 1;
  }
  // Errors that were only logged count too, even though the picture has been written.
  return Log::TakeErrors().empty() ? 0 : 1;
}
