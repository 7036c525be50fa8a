/*
 * Pins the results of the string helpers and of Pattern at their edges: empty pieces, mixed line
 * ends, letters beyond ASCII and damaged UTF-8. The tests share no state and each feeds literals
 * to pure calls, so they can run in any order. The literals hold UTF-8 text, so the file has to be
 * saved and compiled as UTF-8.
 */
#include "Engine/Core/Strings/Strings.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Pattern.h"

#include <gmock/gmock.h>

namespace Quill::Engine {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitsAndJoins) {
    EXPECT_THAT(Split(".a..b.", '.'), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(SplitAny("a_ b-", " _-", EmptyPieces::Drop), ElementsAre("a", "b"));
    // "\r\n" ends one line and the lone "\r" the next, empty one; the closing "\n" opens no fourth
    // line.
    EXPECT_THAT(SplitLines("a\r\n\rb\n"), ElementsAre("a", "", "b"));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(Join(", ", {"", "a", "b"}), ", a, b");
}

TEST(Strings, TrimsAndReplaces) {
    EXPECT_EQ(Trim("\u00A0 à la\u3000\n"), "à la");
    EXPECT_TRUE(IsBlank(" \t"));
    EXPECT_FALSE(IsBlank(std::string(1, '\0')));
    // Text put in is not searched again, or this replacement would never end.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, KnowsCaseBeyondAscii) {
    EXPECT_EQ(ToUpper("élixir ÷ зелье"), "ÉLIXIR ÷ ЗЕЛЬЕ");
    // Neither an apostrophe nor an underscore starts a word, and a word wholly in capitals is left
    // alone.
    EXPECT_EQ(ToTitleCase("witch's gem_packOne XL"), "Witch's Gem_Packone XL");
    EXPECT_TRUE(EqualsIgnoreCase("Öl", "öL"));
    EXPECT_LT(CompareAlphabetically("apple", "Banana"), 0);
    EXPECT_LT(CompareAlphabetically("Édith", "Fred"), 0);
}

TEST(Strings, WalksUtf8AndSurvivesDamage) {
    const std::string text = "aé€🧪";
    EXPECT_EQ(ToCodePoints(text), U"aé€🧪");
    EXPECT_EQ(FromCodePoints(U"aé€🧪"), text);
    EXPECT_EQ(FirstCodePoints(text, 3), "aé€");
    // In order: a stray continuation byte, a sequence cut short, one broken off by ASCII, an
    // overlong form, a surrogate, and a value past U+10FFFF.
    for (const char* damaged : {"\x80", "\xE2\x82", "\xE2!!", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(ToCodePoints(damaged).front(), U'\uFFFD');
    }
}

TEST(Strings, EscapesUrls) {
    EXPECT_EQ(EscapeUrl("v1.2 é+&/"), "v1.2+%c3%a9%2b%26%2f");
}

TEST(Pattern, SearchesCapturesAndReplaces) {
    const Pattern slotFile(R"(save_(\d{1,2}?)\d*\.dat$)");
    // The lazy group settles for "1" and the digits after it take the "2"; group 2 does not exist
    // and reads as empty.
    EXPECT_EQ(slotFile.Match("Data/save_12.dat").Group(1), "1");
    EXPECT_EQ(slotFile.Match("Data/save_12.dat").Group(2), "");
    EXPECT_FALSE(slotFile.IsMatch("SAVE_1.dat"));
    EXPECT_FALSE(slotFile.IsMatch("save_1.dat.meta"));
    // "$$" writes one dollar sign, while "$1" writes the group.
    EXPECT_EQ(Pattern(R"((\d))").Replace("a1b2", "<$1$$>"), "a<1$>b<2$>");
    EXPECT_EQ(Pattern("@{Index}").Replace("save_@{Index}.dat", "2"), "save_2.dat");
    EXPECT_THROW(Pattern("("), ArgumentError);
}

} // namespace
} // namespace Quill::Engine
