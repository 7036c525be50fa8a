/*
 * Checks how a story line becomes what the player reads: the name is put in, the escape codes are
 * taken out, and the text is revealed a character at a time. The name is the player's own text, so
 * a line remembers which of its characters came from it, and neither tags nor codes may take
 * effect there. Positions count characters, not bytes, which the accented samples check.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Text/RichText.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quill::FW2 {

namespace {

TEST(DialogueTextTest, EscapeCodesAreABackslashAndOneOfFiveLetters) {
    // The doubled backslash shows the reading order: the first one is followed by another
    // backslash, which is no code letter, so it stays as text; the second one and its p form a
    // code and go.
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
    // The characters are é, backslash, p, a, backslash, so the code stands at 1. In UTF-8 é takes
    // two bytes, and counting bytes would look for it at 2.
    const std::u32string line = ToCodePoints(R"(é\pa\)");
    EXPECT_EQ(DialogueText::EscapeCodeAt(line, 1), 'p');
    EXPECT_EQ(DialogueText::EscapeCodeAt(line, 0), 0);
    EXPECT_EQ(DialogueText::EscapeCodeAt(line, 4), 0) << "A backslash that stands last is text.";
}

TEST(DialogueTextTest, TheUntypedRestIsLaidOutButHidden) {
    // The rest stays in the text behind a colour with zero alpha, so words do not jump to another
    // row while the line is typed. At 6, the whole length, nothing is left to hide and no tag is
    // added.
    const DialogueText::Line whole = DialogueText::WithName("Naïve!", "");
    EXPECT_EQ(DialogueText::Revealed(whole, 3), "Naï<color=#00000000>ve!");
    EXPECT_EQ(DialogueText::Revealed(whole, 6), "Naïve!");
}

/// What a rich label shows of `text`: the characters that its tags leave to be seen.
std::u32string Visible(const std::string& text) {
    std::u32string shown;
    for (const Engine::StyledCharacter& styled : Engine::ParseRichText(text)) {
        // Bold characters are dropped as well as hidden ones and sprites. A bold tag in a name
        // that took effect would therefore make the text after it vanish and fail the comparison,
        // while the line's own bold word is expected to be missing.
        if (!styled.spriteIndex && !styled.bold && !(styled.color && styled.color->a == 0)) {
            shown.push_back(styled.character);
        }
    }
    return shown;
}

TEST(DialogueTextTest, TheNamesTagsAreShownAsTypedWhileTheLineIsTypedAndOnceItIsWhole) {
    // The names try to hide text, add a sprite, close a colour, change the layout, and complete a
    // tag that the line began: a line's open bracket followed by a name starting with b> must
    // still be read as plain text.
    const struct {
        std::string line;
        std::string name;
        std::string shown;
    } cases[] = {
        {"Hi [Name]!", "<color=#00000000>Bo", "Hi <color=#00000000>Bo!"},
        {"Hi [Name]!", "<sprite index=3>", "Hi <sprite index=3>!"},
        {"Hi [Name]!", "Bo</color>", "Hi Bo</color>!"},
        {"Hi [Name]!", "<br><size=900%>", "Hi <br><size=900%>!"},
        {"Hi [Name]!", "<lt>", "Hi <lt>!"},
        {"Hi <[Name]", "b>Bo", "Hi <b>Bo"},
        {R"(Hi [Name]\p, <b>friend</b>!)", "<b>", "Hi <b>, !"},
    };
    for (const auto& [text, name, shown] : cases) {
        const DialogueText::Line line = DialogueText::WithName(text, name);
        const std::u32string whole = ToCodePoints(shown);
        EXPECT_EQ(Visible(DialogueText::StripEscapeCodes(line)), whole) << text << " with " << name;
        const DialogueText::Line typed = DialogueText::WithoutEscapeCodes(line);
        // Up to the end of the name: a line's own tag is typed at once, and never shows cut in two.
        const std::size_t nameEnd =
            typed.isName.size() -
            (std::ranges::find(typed.isName.rbegin(), typed.isName.rend(), true) - typed.isName.rbegin());
        // The limit is one past the last character of the name. With Bo</color> in the first kind
        // of line there are 14 characters, the last of the name is at index 12 and one follows it,
        // so 14 - 1 = 13. Counting starts at 0, where nothing may show yet.
        for (std::size_t count = 0; count <= nameEnd; ++count) {
            const std::u32string revealed = Visible(DialogueText::Revealed(typed, count));
            EXPECT_TRUE(whole.starts_with(revealed)) << text << " with " << name << ", " << count << " typed";
        }
        EXPECT_EQ(Visible(DialogueText::Revealed(typed, typed.characters.size())), whole) << text << " with " << name;
    }
}

TEST(DialogueTextTest, TheNameIsPutInOnceSoThatANameThatHoldsThePlaceholderStaysAsTyped) {
    EXPECT_EQ(DialogueText::WithName("[Name], meet [Name]!", "Bo").Text(), "Bo, meet Bo!");
    // The name is not searched again after it is put in; otherwise this one would be replaced by
    // itself over and over.
    EXPECT_EQ(DialogueText::WithName("Hi [Name]", "[Name]").Text(), "Hi [Name]");
    EXPECT_EQ(DialogueText::WithName("Hi [name]", "Bo").Text(), "Hi [name]") << "The placeholder's case counts.";
}

TEST(DialogueTextTest, NoCodeBeginsOrEndsInTheName) {
    // A code needs both its characters from the line. In the third case the line's backslash meets
    // the f of fred, in the fourth the name's backslash meets the line's p, and neither pair
    // counts. In the fifth the line's own f and p are found on both sides of a name that looks
    // like a code.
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
    // The index counts from zero and the key from one, so index 0 gives 01 and index 99 gives 100,
    // which simply grows a third digit.
    EXPECT_EQ(DialogueText::LineKey("intro", ".line.", 0), "intro.line.01");
    EXPECT_EQ(DialogueText::LineKey("intro", ".line.", 6), "intro.line.07");
    EXPECT_EQ(DialogueText::LineKey("intro", ".line.", 99), "intro.line.100");
    EXPECT_EQ(DialogueText::LineKey("T002", ".", 2), "T002.03");
}

} // namespace

} // namespace Quill::FW2
