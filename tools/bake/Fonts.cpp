/*
 * Lists the fonts to cut, drops those whose stamp and font file are already in place, and runs
 * hb-subset on the rest in parallel. The western character list is fixed, while the eastern one is
 * gathered from the text sheet. A new symbol or eastern character in the sheet therefore makes the
 * eight regional fonts stale and leaves the two latin ones alone.
 */
#include "bake/Fonts.h"

#include <fmt/format.h>

#include <set>

#include "bake/Support.h"
#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"

namespace vorne::bake {
namespace {

namespace fs = std::filesystem;

/// Latin with its extensions, Cyrillic, punctuation, currency and the commonest signs.
constexpr std::string_view kWesternRanges = "20-7e,a0-17f,400-4ff,2010-205e,20a0-20bf,2116,2122,2212,fffd";
/// Arrows and shapes, which the western font lacks.
constexpr std::string_view kSymbolRanges = "20,2190-2193,221e,25a0-25cf,2605,2606,2665,2713,3000";
// Characters of the sheet below this stay out of the eastern fonts, which take only the space from
// that region.
constexpr char32_t kFirstSymbol = 0x2000;
/// In the order of their faces in the collection.
constexpr std::string_view kRegions[] = {"jp", "kr", "sc", "tc"};

struct Cut {
  std::string source;
  std::size_t face;
  std::string characters;
  std::string name;
};

std::string EasternCharacters(const fs::path& textSheet) {
  std::set<std::uint32_t> codes;
  for (const char32_t code : DecodeUtf8(fs::exists(textSheet) ? Files::ReadOrThrow(textSheet) : ""))
    if (code >= kFirstSymbol) codes.insert(code);
  // The set has sorted the codes and dropped repeats, so moving texts about in the sheet does not
  // change the digest. U+4E8C and U+4E00 end the list as "4e00,4e8c".
  return fmt::format("{},{:x}", kSymbolRanges, fmt::join(codes, ","));
}

std::vector<Cut> ListCuts(const std::string& eastern) {
  std::vector<Cut> cuts;
  for (const auto& [weight, suffix] : {std::pair{"Regular", "regular"}, std::pair{"Bold", "bold"}}) {
    cuts.push_back({fmt::format("/usr/share/fonts/truetype/noto/NotoSerif-{}.ttf", weight), 0,
                    std::string(kWesternRanges), fmt::format("latin-{}.otf", suffix)});
    for (std::size_t face = 0; face < std::size(kRegions); ++face) {
      cuts.push_back({fmt::format("/usr/share/fonts/opentype/noto/NotoSerifCJK-{}.ttc", weight), face,
                      eastern, fmt::format("{}-{}.otf", kRegions[face], suffix)});
    }
  }
  return cuts;
}

}  // namespace

void BakeFonts(const fs::path& assets, const fs::path& out) {
  const fs::path folder = out / "fonts";
  fs::create_directories(folder);
  std::vector<Cut> cuts = ListCuts(EasternCharacters(assets / "DataStorage/LocalText.tsv"));
  const std::size_t all = cuts.size();
  const auto stampOf = [&](const Cut& cut) { return folder / (cut.name + ".stamp"); };
  const auto digestOf = [](const Cut& cut) {
    return Digest(fmt::format("{} {} {}", cut.source, cut.face, cut.characters));
  };
  // From here on `cuts` holds only the stale ones, which is why the total was taken before.
  std::erase_if(cuts, [&](const Cut& cut) {
    return IsFresh(stampOf(cut), digestOf(cut)) && fs::exists(folder / cut.name);
  });
  SayStage("Fonts", cuts.size(), all, "cut");
  InParallel(cuts.size(), [&](std::size_t index) {
    const Cut& cut = cuts[index];
    const fs::path font = folder / cut.name;
    // Text is drawn a character at a time, so of all the layout features only kerning is of use.
    RunTool({"hb-subset", cut.source, fmt::format("--face-index={}", cut.face),
             "--unicodes=" + cut.characters, "--layout-features=kern", "--no-hinting", "--notdef-outline",
             "--name-IDs=*", "--output-file=" + font.string()});
    // The stamp comes last, so that an exception before this line leaves no stamp for the new
    // digest.
    WriteFile(stampOf(cut), digestOf(cut));
  });
}

}  // namespace vorne::bake
