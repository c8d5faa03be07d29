/*
 * Checks the helpers below the game's rules: sheet parsing, text decoding, enciphered containers,
 * number reading and writing, joined requests, and motion, camera and ad timing. Most tests call a
 * function directly and compare its result with a value worked out by hand. The last two drive a
 * bare World step by step, at sixty steps to a second, and use the time scale to tell game time
 * from real time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/services/FitCamera.h"
#include "foundation/services/PublisherKit.h"
#include "foundation/services/UtilFuncs.h"
#include "foundation/text/LocalText.h"
#include "foundation/utility/ZQCallback.h"
#include "foundation/utility/ZQSecurity.h"
#include "foundation/utility/ZQStorage.h"
#include "foundation/utility/ZQStringParser.h"
#include "foundation/utility/ZQTimeHelper.h"

namespace vorne {
namespace {

using ZQ::ZQStringParser;

// Lines before the one that starts with ID are skipped, and so are blank ones. The short row
// simply lacks the key b, while the empty cell of the long row is kept as "". The cell "stray" has
// no column, so it is dropped with one logged error.
TEST(SheetTextTest, ReadsUntidySheetsAndWritesThemSquare) {
  TableList rows;
  ASSERT_TRUE(ZQStringParser::ParseCSVToTableList("note\r\nID\ta\tb\r\n\r\nshort\t1\r\nlong\t2\t\tstray\n",
                                                  rows, "ID"));
  EXPECT_EQ(rows, (TableList{{{"ID", "short"}, {"a", "1"}}, {{"ID", "long"}, {"a", "2"}, {"b", ""}}}));
  EXPECT_EQ(Log::TakeErrors().size(), 1u);

  std::string text;
  ZQStringParser::ParseTableListToCSV(rows, text, {"ID", "a", "b"});
  // The missing b of the first row is written as an empty cell, so all lines have equal width, and
  // no line break follows the last one.
  EXPECT_EQ(text, "ID\ta\tb\nshort\t1\t\nlong\t2\t");
  EXPECT_FALSE(ZQStringParser::ParseCSVToTableList("\n\n", rows));
}

TEST(SheetTextTest, DecodesByTheByteOrderMark) {
  using namespace std::string_view_literals;
  EXPECT_EQ(ZQ::DecodeText("\xEF\xBB\xBFID"), "ID");
  // The sv suffix keeps the zero bytes, at which a plain literal would end. Read as little-endian,
  // 3D D8 00 DE are the surrogates D83D and DE00, which join into the one character U+1F600.
  EXPECT_EQ(ZQ::DecodeText("\xFF\xFEz\0\xE9\0\x3D\xD8\x00\xDE"sv), "zé😀");
  EXPECT_EQ(ZQ::DecodeText("\xFE\xFF\xD5\x5C"sv), "한");
}

TEST(CipherContainerTest, OpensPlainAndEncipheredBytesButNotBrokenOnes) {
  using Tessark::TKSecurity;
  const std::string sealed = TKSecurity::EncryptBytesByZQAES("sixteen letters.");
  EXPECT_EQ(sealed.size(), 4u + 32);
  EXPECT_EQ(TKSecurity::Open(sealed), "sixteen letters.");
  // The four leading bytes alone count as plain text and come back unchanged. Cut to 30, the
  // container keeps 26 bytes after them, which is no whole number of 16-byte blocks, so opening
  // fails.
  EXPECT_EQ(TKSecurity::Open(sealed.substr(0, 4)), sealed.substr(0, 4));
  EXPECT_EQ(TKSecurity::Open(sealed.substr(0, 30)), std::nullopt);
  EXPECT_FALSE(ZQ::ZQSecurity::IsEncryptedByZQAES(sealed));
}

TEST(NumbersTest, ReadsAndWritesWithoutALocaleAndNeverWraps) {
  const std::pair<const char*, std::optional<int>> wholes[] = {
      {" +12 ", 12}, {"-3", -3}, {"99999999999", INT_MAX}, {"1.5", {}}, {"12x", {}}, {"+-1", {}}, {"", {}}};
  for (const auto& [text, value] : wholes) EXPECT_EQ(ParseWhole(text), value) << text;
  EXPECT_EQ(ParseNumber("0,5"), 0.5);
  EXPECT_EQ(ParseNumber("nan"), std::nullopt);
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  // Fractions are cut toward zero, and NaN becomes 0. A bare cast of such values to int would be
  // undefined behaviour.
  const std::pair<double, int> blows[] = {
      {1e12, INT_MAX}, {-1e12, INT_MIN}, {12.9, 12}, {std::nan(""), 0}, {HUGE_VAL, INT_MAX}};
  for (const auto& [points, dealt] : blows) EXPECT_EQ(SaturateToInt(points), dealt) << points;
  // Placeholders with no matching argument, here {3} and {x}, stay in the text as they stand.
  EXPECT_EQ(FormatText("{1} {0} {2:00} {3} {x}", 0.1f * 3, "a", 7), "a 0.3 07 {3} {x}");

  ZQ::ZQFloat guarded = 2.7f;
  // The increment drops the fraction: 2.7 becomes 3, and adding 1 makes 4.
  EXPECT_EQ(++guarded + 1, 4.0f);
  DateTime date;
  ASSERT_TRUE(ZQ::ZQTimeHelper::ConvertFromString(date, "since 1970-1-2 0:1:5, roughly"));
  // One day is 86400 seconds and 0:1:5 is 65 more, with no shift for a time zone. The words around
  // the date are passed over.
  EXPECT_EQ(ZQ::ZQTimeHelper::ConvertToUnixTimestamp(date), 86465);
}

TEST(NumbersTest, WritesTheDecimalMarkOfTheLanguageAskedFor) {
  // The sheet's columns and the system's locales name languages both ways.
  const std::pair<const char*, const char*> marks[] = {
      {"", "48.875"},      {"en_US", "48.875"}, {"JA", "48.875"},          {"ko_KR", "48.875"},
      {"zh_TW", "48.875"}, {"DE", "48,875"},    {"fr_FR.UTF-8", "48,875"}, {"ES", "48,875"},
      {"pt-BR", "48,875"}, {"RU", "48,875"},    {"TR", "48,875"},          {"IT", "48,875"}};
  for (const auto& [language, text] : marks) EXPECT_EQ(GeneralNumber(48.875, language), text) << language;
  // Up to seven digits, and never a thousands separator, which would read as a decimal mark in the other
  // half.
  EXPECT_EQ(GeneralNumber(15462.25, "DE"), "15462,25");
  // The float product is slightly off 0.3, and rounding to seven digits hides that.
  EXPECT_EQ(GeneralNumber(-0.1f * 3, "FR"), "-0,3");
  EXPECT_EQ(ParseNumber(GeneralNumber(0.35, "RU")), 0.35);
}

TEST(JoinRequestTest, AnswersOnceWithTheFirstFailureOrTheLastSuccess) {
  // Makes a request that calls back at once, so the results are in before the next line runs.
  const auto reporting = [](bool success) {
    return [success](ZQ::ZQCallbackOnFinish done) { done(success); };
  };
  std::vector<bool> heard;
  const auto hear = [&heard](bool success) { heard.push_back(success); };
  ZQ::ZQCallback::JoinRequest(hear, {reporting(false), reporting(true), reporting(false)});
  ZQ::ZQCallback::JoinRequest(hear, {reporting(true), reporting(true)});
  ZQ::ZQCallback::JoinRequest(hear, {});
  // The first join reports its first failure and stays silent about the second. The second join
  // speaks once, and the empty one not at all.
  EXPECT_EQ(heard, (std::vector{false, true}));
}

TEST(UtilFuncsTest, SamplesCurvesSplitsDigitsAndFitsTheCamera) {
  const std::vector<Vec2> curve = UtilFuncs::calcBezier({0, 0}, {8, 0}, {0, 4}, {8, 4}, 90);
  ASSERT_EQ(curve.size(), 90u);
  // Sample 45 of 90 lies at t = 0.5, where the weights 1, 3, 3, 1 over 8 give x = (3*8 + 8)/8 = 4
  // and y = (3*4 + 3*4)/8 = 3.
  EXPECT_NEAR(Length(curve[45] - Vec2(4, 3)), 0, 1e-3);
  EXPECT_EQ(UtilFuncs::GetIntArray(507), (std::vector{7, 0, 5}));
  // A 16:9 picture on 1024 by 768 is 576 high, or 0.75 of the screen, with 0.125 left above and
  // below. On 2340 by 1080 it is 1920 wide, about 0.82.
  EXPECT_EQ(FitCamera::ViewportFor({1024, 768}), (Rect{{0, 0.125f}, {1, 0.875f}}));
  EXPECT_NEAR(FitCamera::ViewportFor({2340, 1080}).Size().x, 0.82, 0.01);
}

TEST(UtilFuncsTest, MovesAndFadesRunOnGameTimeAndCompleteAtOnceWithoutALength) {
  World world;
  Node& node = world.root().AddChild("Node");
  Image& image = node.Add<Image>(kWhite);
  Component& runner = world.root().AddChild("Runner").Add<Component>();
  int arrivals = 0;
  const auto steps = [&world](int count) {
    while (count-- > 0) world.Step();
  };

  // With a length of zero or less, the routines finish inside StartRoutine, so the results can be
  // checked without a step.
  runner.StartRoutine(UtilFuncs::GameObjectMoveTo(&node, {2, 0}, 0, [&arrivals] { ++arrivals; }));
  runner.StartRoutine(UtilFuncs::ImageFadeTo(&image, 0.5f, -1));
  EXPECT_EQ(node.position.x, 2);
  EXPECT_EQ(image.color.a, 0.5f);

  runner.StartRoutine(
      UtilFuncs::RectTransformMoveFromLocal(&node, {6, 0}, 0.5f, [&arrivals] { ++arrivals; }));
  // The move is relative: from 2 by 6 to 8. Fifteen steps are half of its half second, hence 5,
  // and the sixty steps at scale 0 add nothing.
  steps(15);
  Time::SetScale(0);
  steps(60);
  EXPECT_NEAR(node.position.x, 5, 1e-3);
  Time::SetScale(1);
  steps(15);
  EXPECT_EQ(node.position.x, 8);
  EXPECT_EQ(arrivals, 2);

  runner.StartRoutine(UtilFuncs::ImageFadeToAndDisapear(&image, 0, 1));
  // The runner sits on another node and lives on, so the routine itself has to notice that its
  // image is gone and end.
  node.Destroy();
  steps(3);
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST(AdSwitcherTest, SpacesShowsByTenRealSecondsFromTheStartWithNoObject) {
  World world;
  // These are static and outlast a test, so they are set to a known start.
  AdSwitcherManager::_lastShow = 0;
  AdSwitcherManager::_index = 0;
  const auto wait = [&world](double seconds) {
    for (int step = 0; step < seconds * 60; ++step) world.Step();
  };
  const auto show = [] { AdSwitcherManager::Show({}, {}, 0); };

  // A pause holds game time, not this.
  Time::SetScale(0);
  wait(9.9);
  show();
  EXPECT_EQ(AdSwitcherManager::_lastShow, 0);
  wait(0.2);
  show();
  const double shown = AdSwitcherManager::_lastShow;
  EXPECT_NEAR(shown, 10.1, 0.02);
  wait(9.8);
  show();
  EXPECT_EQ(AdSwitcherManager::_lastShow, shown);
  wait(0.2);
  show();
  EXPECT_GT(AdSwitcherManager::_lastShow, shown);

  AdSwitcherManager::UpIndex();
  AdSwitcherManager::UpIndex();
  EXPECT_EQ(AdSwitcherManager::_index, 2);
}

}  // namespace
}  // namespace vorne
