/*
 * Checks that trimming takes only spaces, and only from the ends: inner spaces, tabs and line ends
 * stay, and blanks alone give an empty string.
 */
#include <gtest/gtest.h>

#include "format/FieldText.h"

namespace quorvan {
namespace {

TEST(TrimBlanks, RemovesOnlyOuterBlanks) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {{"", ""},           {"   ", ""},     {"a", "a"},    {"  a b  ", "a b"},
                        {"\ta\t", "\ta\t"}, {" x\n", "x\n"}, {"ab ", "ab"}, {" ab", "ab"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(TrimBlanks(in), out) << '"' << in << '"';
}

}  // namespace
}  // namespace quorvan
