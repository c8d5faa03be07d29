/*
 * Bakes an assets folder into the folder that the game loads from, one stage after the other, and
 * prints the time taken. The copied folders and the fonts are handled whatever `--only` says. The
 * packing list comes last, so a stage that throws ends the bake before it, with one line on stderr
 * and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "bake/Art.h"
#include "bake/Fonts.h"
#include "bake/Sounds.h"
#include "engine/render/PackingList.h"

int main(int argc, char** argv) {
  using namespace vorne::bake;
  std::filesystem::path assets, out;
  std::string only;
  CLI::App app("Turns Vorne's asset sources into what the game loads.");
  app.add_option("sources", assets, "The assets folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("out", out, "Where the baked assets go")->required();
  app.add_option("--only", only, "Bake just this")->check(CLI::IsMember({"art", "sounds"}));
  CLI11_PARSE(app, argc, argv);

  try {
    const auto start = std::chrono::steady_clock::now();
    CopyFolder(assets, out, "tables");
    CopyFolder(assets, out, "DataStorage");
    BakeFonts(assets, out);
    // Without `--only` this test and the next both hold.
    if (only != "art") BakeSounds(assets, out);
    if (only != "sounds") BakeArt(assets, out);
    vorne::PackingList::Write(out);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("Baked in {:.1f} s\n", took.count());
  } catch (const std::exception& error) {
    fmt::print(stderr, "vorne-bake: {}\n", error.what());
    return 1;
  }
}
