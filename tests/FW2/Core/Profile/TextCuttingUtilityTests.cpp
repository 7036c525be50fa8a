#include "FW2/Core/Profile/TextCuttingUtility.h"

#include <gtest/gtest.h>

namespace Quill::Testing {

namespace {

using FW2::TextCuttingUtility::CutStringWithLineLimit;

struct CutCase {
    const char* input;
    int maxLines;
    int maxCharsPerLine;
    const char* expected;
};

class TextCuttingTest : public testing::TestWithParam<CutCase> {};

TEST_P(TextCuttingTest, WrapsAtBlanksWithinTheLimits) {
    const CutCase& given = GetParam();
    EXPECT_EQ(CutStringWithLineLimit(given.input, given.maxLines, given.maxCharsPerLine), given.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCuttingTest,
    testing::Values(
        // A line closes before the word that would overfill it, counting the blank before the word.
        CutCase{"abc def ghi", 10, 7, "abc def\nghi"},
        // A first word as long as a line leaves an empty first line, as the rule has it.
        CutCase{"abcdefghijklmnopqrst", 10, 20, "\nabcdefghijklmnopqrst"},
        // Words past the last line are dropped.
        CutCase{"one two three four", 2, 4, "one\ntwo"}, CutCase{"", 10, 20, ""},
        // Two blanks make an empty word, which takes part like any other: both blanks stay.
        CutCase{"ab  cd", 10, 20, "ab  cd"},
        // Characters are counted, not bytes: six two-byte letters fit a line of six.
        CutCase{"\u00e9\u00e9\u00e9 \u00e9\u00e9", 10, 6, "\u00e9\u00e9\u00e9 \u00e9\u00e9"},
        CutCase{"Earn 30 stars in the first venue of the season.", 10, 20,
                "Earn 30 stars in the\nfirst venue of the\nseason."}));

} // namespace

} // namespace Quill::Testing
