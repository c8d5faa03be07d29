/*
 * Picks a typeface for each character: the Latin one first, then the one for the system's
 * language. Both come from Face, which opens a file when it is first asked for and keeps it, so
 * LoadAll merely asks early for the faces that FaceFor can later need.
 */
#include "engine/text/Fonts.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Typeface.h"
#include "engine/render/Assets.h"

namespace vorne::Fonts {
namespace {

// The values index kFileStems and the table in Face, so both lists must keep the same order, with
// kScriptCount last.
enum Script { kLatin, kJapanese, kKorean, kSimplified, kTraditional, kScriptCount };
constexpr const char* kFileStems[kScriptCount] = {"latin", "jp", "kr", "sc", "tc"};

Typeface& Face(Script script, bool bold) {
  static std::unique_ptr<Typeface> faces[kScriptCount][2];
  auto& face = faces[script][bold];
  if (!face) {
    // Japanese in bold gives "jp-bold.otf".
    const std::string file = kFileStems[script] + std::string(bold ? "-bold.otf" : "-regular.otf");
    face = std::make_unique<Typeface>(Assets::Folder() / "fonts" / file);
  }
  return *face;
}

Script RegionalScript() {
  switch (Platform::Exists() ? Platform::Get().Language() : SystemLanguage::Other) {
    case SystemLanguage::Japanese: return kJapanese;
    case SystemLanguage::Korean: return kKorean;
    case SystemLanguage::ChineseTraditional: return kTraditional;
    // Simplified Chinese also serves every language not named above, and a run without a platform.
    default: return kSimplified;
  }
}

/// Chinese and Japanese share these marks with Latin text, but draw them a full character wide.
bool IsFullWidthHere(char32_t code) {
  if ((code != U'…' && code != U'“' && code != U'”') || !Platform::Exists()) return false;
  using enum SystemLanguage;
  const SystemLanguage language = Platform::Get().Language();
  return language == Japanese || language == Chinese || language == ChineseSimplified ||
         language == ChineseTraditional;
}

}  // namespace

void LoadAll() {
  for (const bool bold : {false, true}) {
    Face(kLatin, bold);
    Face(RegionalScript(), bold);
  }
}

Typeface& FaceFor(char32_t code, bool bold) {
  Typeface& latin = Face(kLatin, bold);
  if (latin.Has(code) && !IsFullWidthHere(code)) return latin;
  Typeface& regional = Face(RegionalScript(), bold);
  // Falling back to Latin also covers a full-width mark that the regional face lacks.
  return regional.Has(code) ? regional : latin;
}

// Asks the bold face alone, whose answer stands for the regular one as well.
bool Covers(char32_t code) { return FaceFor(code, true).Has(code); }

}  // namespace vorne::Fonts
