/*
 * Checks that ParseExactly gives a number only when the whole text is one, and an empty optional
 * otherwise, with a table of texts and results for each type.
 */
#include "engine/core/ParseExactly.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace vorne {
namespace {

TEST(ParseExactlyTest, TakesTheWholeTextOrNothing) {
  // An empty {} stands for no result: spaces, a plus sign, a hex prefix and a value too large for
  // int are all refused.
  const std::pair<const char*, std::optional<int>> wholes[] = {
      {"12", 12},  {"-3", -3},  {"0", 0}, {" 12", {}},         {"12 ", {}}, {"+12", {}},
      {"12x", {}}, {"1.5", {}}, {"", {}}, {"99999999999", {}}, {"-", {}},   {"0x10", {}}};
  for (const auto& [text, value] : wholes) EXPECT_EQ(ParseExactly<int>(text), value) << '"' << text << '"';

  const std::pair<const char*, std::optional<double>> numbers[] = {
      {"1.5", 1.5}, {"-0.25", -0.25}, {"1e3", 1000}, {"2", 2},
      {"0,5", {}},  {"1.5s", {}},     {".", {}},     {"", {}}};
  for (const auto& [text, value] : numbers)
    EXPECT_EQ(ParseExactly<double>(text), value) << '"' << text << '"';

  // The largest value still fits, and a minus sign is refused instead of wrapping round to it.
  EXPECT_EQ(ParseExactly<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(ParseExactly<std::uint64_t>("-1"), std::nullopt);
  // Only the view's own characters count, not what follows it in memory.
  EXPECT_EQ(ParseExactly<int>(std::string_view("123").substr(0, 2)), 12);
}

}  // namespace
}  // namespace vorne
