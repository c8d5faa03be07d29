/*
 * Runs the art bake on tiny sources in a temporary folder and checks what it renders, what it
 * leaves alone and what it complains about. The fixture draws two sheets of one piece each and
 * adds empty folders for rigs and effects. A test then changes a source and calls Bake again over
 * the same output. Bake turns the exception into text, so an empty string means success.
 */
#include "bake/Art.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/Options.h"
#include "bake/Support.h"
#include "engine/platform/Files.h"
#include "engine/render/Assets.h"

namespace vorne::bake {
namespace {

namespace fs = std::filesystem;

class ArtBakeTest : public testing::Test {
 protected:
  ArtBakeTest() {
    Draw("imp", "red");
    Draw("fx", "white");
    fs::create_directory(_sources / "rigs");
    fs::create_directory(_sources / "effects");
  }

  /// A sheet with the one piece "body".
  void Draw(const std::string& sheet, std::string_view colour) {
    WriteFile(_sources / "art" / (sheet + ".svg"),
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
                <g class="piece" id="body"><circle cx="10" cy="10" r="8" fill="{}"/></g></svg>)",
                          colour));
  }

  /// Returns the bake's complaint, if it has one.
  std::string Bake() {
    std::string complaint;
    try {
      BakeArt(_sources, _out);
    } catch (const std::runtime_error& error) {
      complaint = error.what();
    }
    // The bake opens its own results to check them.
    Assets::Open(DefaultAssetFolder());
    // Comes after the catch, so that the usual assets are open again for other tests even when the
    // bake has failed.
    return complaint;
  }

  // Must stay above the two paths, which are made from it: members are initialised in the order of
  // their declaration.
  Files::TemporaryFolder _folder;
  const fs::path _sources = _folder.Path() / "assets";
  const fs::path _out = _folder.Path() / "out";
};

TEST_F(ArtBakeTest, RendersAgainOnlyWhatHasChangedAndDropsWhatIsGone) {
  const fs::path imp = _out / "art/imp.png", fx = _out / "art/fx.png";
  ASSERT_EQ(Bake(), "");
  const std::string red = Files::ReadOrThrow(imp);
  // Text in place of the picture shows whether the bake touches it, as rendering fx again would
  // overwrite it.
  WriteFile(fx, "left alone");

  Draw("imp", "blue");
  ASSERT_EQ(Bake(), "");
  EXPECT_NE(Files::ReadOrThrow(imp), red);
  EXPECT_EQ(Files::ReadOrThrow(fx), "left alone");

  fs::remove(_sources / "art/fx.svg");
  ASSERT_EQ(Bake(), "");
  EXPECT_FALSE(fs::exists(fx));
}

TEST_F(ArtBakeTest, NamesTheFileAndWhatItLacks) {
  // The rig is complete but for the piece passed in, so the complaint has to be about that piece.
  const auto rigWith = [](const std::string& piece) {
    return R"({"sheet": "imp", "origin": [0, 0], "bones": {"body": {"at": [0, 0]}}, "pieces": [)" + piece +
           "]}";
  };
  const struct {
    std::string file, source, culprit;
  } cases[] = {
      {"rigs/imp.json", rigWith(R"({"name": "tail", "bone": "body"})"), "\"tail\""},
      {"rigs/imp.json", rigWith(R"({"sprite": "fx/halo", "bone": "body"})"), "\"fx/halo\""},
      {"effects/hits.json", R"({"hit": {"duration": 1, "emitters": [{"sprite": "fx/spark"}]}})",
       "\"fx/spark\""},
  };
  for (const auto& [file, source, culprit] : cases) {
    WriteFile(_sources / file, source);
    const std::string complaint = Bake();
    EXPECT_PRED_FORMAT2(testing::IsSubstring, file, complaint);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, culprit, complaint);
    // Otherwise the rig of the second case would still be there to fail the bake of the third.
    fs::remove(_sources / file);
  }
}

}  // namespace
}  // namespace vorne::bake
