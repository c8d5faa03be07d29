/*
 * Builds the credits screen: a hidden canvas with a veil, a long roll of headings and names, a
 * touch surface and a close button. The roll is laid out once from the logo downwards, and each
 * section tells the next at what height to begin. The controller on the canvas gets the roll as
 * its contents along with the screen's pointer events, while the close button goes to the title.
 * The title and the controller hold pointers to each other.
 */
#include <span>

#include "progression/title/CreditManager.h"
#include "progression/title/TitleManager.h"
#include "scenes/Widgets.h"
#include "scenes/title/TitleScene.h"

namespace vorne {
namespace {

struct Credit {
  const char* work;
  const char* licence;
};

// The licences are as each work's Debian package states them.
constexpr Credit kFonts[] = {{"Noto Serif", "SIL OFL 1.1"}, {"Noto Serif CJK", "SIL OFL 1.1"}};
constexpr Credit kSoundfonts[] = {{"MuseScore General", "MIT"}};
constexpr Credit kLibraries[] = {
    {"SDL2", "zlib"},         {"SDL2_image", "zlib"},     {"SDL2_ttf", "zlib"},
    {"ICU", "MIT"},           {"OpenAL Soft", "LGPL 2+"}, {"libvorbis", "BSD 3-Clause"},
    {"PhysicsFS", "zlib"},    {"OpenSSL", "Apache 2.0"},  {"libcurl", "curl"},
    {"nlohmann/json", "MIT"}, {"libcsv", "LGPL 2.1+"},    {"{fmt}", "MIT"},
    {"spdlog", "MIT"},        {"CLI11", "BSD 3-Clause"},  {"GLM", "MIT"}};
constexpr Credit kTools[] = {
    {"librsvg", "LGPL 2+"}, {"pugixml", "MIT"},          {"stb", "MIT"},
    {"HarfBuzz", "MIT"},    {"SoX", "GPL 2+"},           {"eSpeak NG", "GPL 3+"},
    {"abcMIDI", "GPL 2+"},  {"FluidSynth", "LGPL 2.1+"}, {"GoogleTest", "BSD 3-Clause"}};

// Also the height of each label's box, so that neighbouring lines touch without overlapping.
constexpr float kLinePitch = 46;
constexpr float kSectionGap = 84;
/// The roll opens on the logo and comes to rest on the thanks: these are mid-screen at either end.
constexpr float kTop = -CreditManager::kFirstY;
// Negated, because a point of the roll is at mid-screen when the roll is shifted by the opposite
// of the point's height.
constexpr float kBottom = -CreditManager::kLastY;

/// Returns where the next one begins.
float AddSection(Node& roll, float y, const std::string& key, std::span<const Credit> credits) {
  AddText(roll, key, {0, y}, {700, 50}, {.size = 36, .color = Palette::kBrass});
  AddImage(roll, "Divider", "ui/divider", {0, y - 40});
  y -= 88;
  for (const Credit& credit : credits) {
    // A box 360 wide at -194 ends at -14 and its twin at 194 begins at 14, so a gutter of 28 parts
    // the two columns.
    AddLabel(roll, "Work", credit.work, {-194, y}, {360, kLinePitch}, {.size = 28, .align = Align::Right});
    AddLabel(roll, "Licence", credit.licence, {194, y - 1}, {360, kLinePitch},
             {.size = 22, .color = Color::Hex(0xb4bad0), .align = Align::Left, .bold = false});
    y -= kLinePitch;
  }
  // The loop has already stepped past the last line, so the next heading stands 46 + 84 = 130
  // below it. Two credits from y = 0 put their lines at -88 and -134 and return -264.
  return y - kSectionGap;
}

void FillRoll(Node& roll) {
  AddImage(roll, "Logo", "logo/logo", {0, kTop + 40});
  float y = kTop - 190;
  y = AddSection(roll, y, "TEXT_CREDITS_FONTS", kFonts);
  y = AddSection(roll, y, "TEXT_CREDITS_SOUNDFONT", kSoundfonts);
  y = AddSection(roll, y, "TEXT_CREDITS_LIBRARIES", kLibraries);
  AddSection(roll, y, "TEXT_CREDITS_TOOLS", kTools);

  // The closing group hangs from kBottom, not from the height that the last section returns.
  // Longer lists don't push it down, so the sections must end above it or kLastY must move.
  AddGlow(roll, "Halo", {0, kBottom + 80}, {400, 400}, Palette::kBrass.WithAlpha(0.3f));
  AddImage(roll, "Pendant", "logo/pendant_mark", {0, kBottom + 90}, {200, 200});
  AddText(roll, "TEXT_CREDITS_THANKS", {0, kBottom - 70}, {900, 60}, {.size = 38});
}

}  // namespace

void BuildCredits(Node& root, TitleManager& title) {
  Node& canvas = AddCanvas(root, "Credits", Canvas::Kind::Screen, Layer::Panels);
  canvas.SetActive(false);
  CreditManager& credits = canvas.Add<CreditManager>();
  credits._titleMgr = &title;
  title._creditCanvas = &credits;

  AddVeil(canvas, "Veil", Palette::kVeil.WithAlpha(0.8f));
  credits.contents = &canvas.AddChild("Roll");
  FillRoll(*credits.contents);

  PointerTarget& screen = AddBlocker(canvas, "Touch");
  screen.down.Subscribe(&credits, &CreditManager::MouseDown);
  screen.drag.Subscribe(&credits, &CreditManager::MouseDrag);
  screen.up.Subscribe(&credits, &CreditManager::MouseUp);
  screen.click.Subscribe(&credits, &CreditManager::MouseTouch);
  AddButton(canvas, "CreditsClose", "ui/close", OnScreen(1216, 56))
      .click.Subscribe(&title, &TitleManager::EventCreditOff);
}

}  // namespace vorne
