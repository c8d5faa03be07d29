#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace vorne {
namespace {

/// The lines without their spaces, joined by '|'.
std::string LinesOf(const TextLayout& layout) {
  std::u32string text;
  for (const TextLayout::Line& line : layout.lines) {
    if (&line != &layout.lines.front()) text += U'|';
    for (const TextLayout::Glyph& glyph : line.glyphs) text += glyph.code;
  }
  return EncodeUtf8(text);
}

float WidthOf(std::string_view text) { return LayOutText(text, {}, {0, 0}).size.x; }

TEST(TextLayoutTest, BreaksLinesAsEachScriptDoes) {
  const struct {
    const char *text, *widthOf, *lines;
  } cases[] = {
      {"hold your ground", "hold your g", "holdyour|ground"},
      {"one\n\ntwo", "one two", "one||two"},
      {"Bien joué !", "Bien joué", "Bien|joué!"},
      {"攻击敌人", "攻击敌", "攻击敌|人"},
      {"攻击敌。", "攻击敌", "攻击|敌。"},
      {"必殺ショット", "必殺ショ", "必殺|ショット"},
      {"적을 공격하세요", "적을 공격하세", "적을|공격하세요"},
  };
  for (const auto& [text, widthOf, lines] : cases)
    EXPECT_EQ(LinesOf(LayOutText(text, {.wrap = true}, {WidthOf(widthOf), 0})), lines);
}

TEST(TextLayoutTest, ShrinksBeforeItCutsAWordOrOverflows) {
  const float width = WidthOf("Verteidigung");
  for (const bool wrap : {false, true}) {
    const TextLayout shrunk = LayOutText("Verteidigung", {.wrap = wrap}, {width * 0.76f, 0});
    EXPECT_EQ(shrunk.fittedSize, 18);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout hopeless = LayOutText("Verteidigung", {.wrap = wrap}, {width * 0.3f, 0});
    EXPECT_EQ(hopeless.fittedSize, TextStyle().minSize);
    EXPECT_TRUE(hopeless.overflows);
  }
  EXPECT_EQ(LayOutText("a", {}, {0, 24}).fittedSize, 24);
  EXPECT_LT(LayOutText("a\nb", {}, {0, 40}).fittedSize, 24);
}

TEST(MarkupTest, TagsNestAndAnythingElseIsText) {
  const auto chars = ParseMarkup("<color=red>a<size=30><color=#00ff00><i>b</i></color>c</size></color>d");
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[1].color, Color::Hex(0x00ff00));
  EXPECT_TRUE(chars[1].italic);
  EXPECT_EQ(chars[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(chars[2].size, 30);
  EXPECT_FALSE(chars[3].color || chars[3].size || chars[3].italic);

  for (const std::string_view plain : {"1 < 2 > 0", "<color=#zz>", "<size=>", "<", "\xff\xe2"})
    EXPECT_EQ(ParseMarkup(plain).size(), plain.size()) << plain;
}

}  // namespace
}  // namespace vorne
