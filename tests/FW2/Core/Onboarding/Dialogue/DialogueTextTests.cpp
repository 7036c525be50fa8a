#include "Engine/Text/Strings.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"

#include <gtest/gtest.h>

namespace Quill::FW2 {

namespace {

TEST(DialogueTextTest, EscapeCodesAreABackslashAndOneOfFiveLetters) {
    const struct {
        std::string line;
        std::string shown;
    } cases[] = {
        {R"(Hello\p there)", "Hello there"},
        {R"(\bBack\dDim\fFlip\uUp)", "BackDimFlipUp"},
        {R"(Not a code: \x and \n)", R"(Not a code: \x and \n)"},
        {R"(Ends with a backslash\)", R"(Ends with a backslash\)"},
        {R"(Two \\p)", R"(Two \)"},
        {R"(Größe\p ist \fgut)", "Größe ist gut"},
    };
    for (const auto& [line, shown] : cases) {
        EXPECT_EQ(DialogueText::StripEscapeCodes(line), shown) << line;
    }
}

TEST(DialogueTextTest, TheCodeAtAPositionIsFoundByCharacterNotByByte) {
    const std::u32string line = ToCodePoints(R"(é\pa\)");
    EXPECT_EQ(DialogueText::EscapeCodeAt(line, 1), 'p');
    EXPECT_EQ(DialogueText::EscapeCodeAt(line, 0), 0);
    EXPECT_EQ(DialogueText::EscapeCodeAt(line, 4), 0) << "A backslash that stands last is text.";
}

TEST(DialogueTextTest, TheUntypedRestIsLaidOutButHidden) {
    const std::u32string whole = ToCodePoints("Naïve!");
    EXPECT_EQ(DialogueText::Revealed(whole, 3), "Naï<color=#00000000>ve!");
    EXPECT_EQ(DialogueText::Revealed(whole, 6), "Naïve!");
}

TEST(DialogueTextTest, TheNameIsPutInOnceSoThatANameThatHoldsThePlaceholderStaysAsTyped) {
    EXPECT_EQ(DialogueText::WithName("[Name], meet [Name]!", "Bo").Text(), "Bo, meet Bo!");
    EXPECT_EQ(DialogueText::WithName("Hi [Name]", "[Name]").Text(), "Hi [Name]");
    EXPECT_EQ(DialogueText::WithName("Hi [name]", "Bo").Text(), "Hi [name]") << "The placeholder's case counts.";
}

TEST(DialogueTextTest, NoCodeBeginsOrEndsInTheName) {
    const struct {
        std::string line;
        std::string name;
        std::string shown;
        std::string codes;
    } cases[] = {
        {"Hi [Name]!", R"(Bo\p)", R"(Hi Bo\p!)", ""}, {"Hi [Name]", R"(\b\d\f\p\u)", R"(Hi \b\d\f\p\u)", ""},
        {R"(Hi \[Name])", "fred", R"(Hi \fred)", ""}, {"Hi [Name]p", "Bo\\", R"(Hi Bo\p)", ""},
        {R"(\f[Name]\p)", R"(\u)", R"(\u)", "fp"},    {"[Name]", "", "", ""},
    };
    for (const auto& [text, name, shown, codes] : cases) {
        const DialogueText::Line line = DialogueText::WithName(text, name);
        std::string found;
        for (std::size_t index = 0; index < line.characters.size(); ++index) {
            if (const char code = DialogueText::EscapeCodeAt(line, index)) {
                found += code;
            }
        }
        EXPECT_EQ(DialogueText::StripEscapeCodes(line), shown) << text << " with " << name;
        EXPECT_EQ(found, codes) << text << " with " << name;
    }
}

TEST(DialogueTextTest, LineNumbersHaveAtLeastTwoDigitsAndCountFromOne) {
    EXPECT_EQ(DialogueText::LineKey("intro", ".line.", 0), "intro.line.01");
    EXPECT_EQ(DialogueText::LineKey("intro", ".line.", 6), "intro.line.07");
    EXPECT_EQ(DialogueText::LineKey("intro", ".line.", 99), "intro.line.100");
    EXPECT_EQ(DialogueText::LineKey("T002", ".", 2), "T002.03");
}

} // namespace

} // namespace Quill::FW2
