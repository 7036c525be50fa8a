/*
 * Tests turning values into text and back. Format fills numbered placeholders, each with an
 * optional width and format, ToText writes a single value, and TryParse reads one, returning false
 * and resetting its output when the text does not fit.
 */
#include "Engine/Core/Strings/Format.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace Quill::Engine {
namespace {

enum class Brew { Weak, Strong };
// Gives Format the names of the enumerators, so Brew::Strong is written as "Strong".
QUILL_ENUM(Brew, Weak, Strong);

struct Flask {
    std::string ToString() const { return "flask"; }
};

TEST(Format, WritesEachKindOfValue) {
    const Flask flask;
    EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5} {6}", true, 'x', -12, "text", std::string("more"), Brew::Strong, flask),
              "True x -12 text more Strong flask");
    // An empty optional writes nothing, and a pointer is written through its object's ToString.
    EXPECT_EQ(Format("[{0}|{1}|{2:D3}]", std::optional<int>(), &flask, std::optional(7)), "[|flask|007]");
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // std::uint8_t is a character type in C++, so it needs care to come out as a number.
    EXPECT_EQ(ToText(std::uint8_t{200}), "200");
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex; -1 is clamped to 00.
    EXPECT_EQ(ToHexRgb({1.0f, 0.5f, -1.0f}), "FF8000");
}

TEST(Format, WritesFloats) {
    // An empty format writes up to seven significant digits, and G9 shows the digits this hides.
    // Fixed formats round halves away from zero, so 2.5 gives 3, unlike RoundToInt. As a float
    // 2.675 lies slightly below its decimal value, so 2.68 comes only from rounding the decimal
    // digits. A value that rounds to zero loses its minus sign.
    const struct {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.15f * 100, "", "15"},
        {-0.0f, "", "0"},
        {1.0f / 3, "", "0.3333333"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {9999999.0f, "", "9999999"},
        {1.5e7f, "", "1.5E+07"},
        {NAN, "F2", "NaN"},
        {-INFINITY, "", "-Infinity"},
        {0.1f, "G9", "0.100000001"},
        {2.5f, "G9", "2.5"},
        {2.5f, "0", "3"},
        {-0.4f, "0", "0"},
        {0.5f, "F0", "1"},
        {0.004f, "F1", "0.0"},
        {2.675f, "F2", "2.68"},
        {9.999f, "0.00", "10.00"},
        {5.0f, "00", "05"},
        {-1234567.0f, "N0", "-1,234,567"},
        {1234.5f, "#,0.##", "1,234.5"},
        {0.256f, "0%", "26%"},
        {0.0f, "0%", "0%"},
    };
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(ToText(value, format), text) << "format " << format;
    }
}

TEST(Format, PadsAlignsAndEscapes) {
    EXPECT_EQ(Format("{0:D2} {1:D2} {2:D2} {1:N0} {3:x4} {0:F1}", 7, 1000, -3, 255), "07 1000 -03 1,000 00ff 7.0");
    EXPECT_EQ(Format("|{0}| {1,6:0.000}%", "R", 2.5f), "|R|  2.500%");
    // A negative width aligns left. é takes two bytes in UTF-8 but counts as one character, so two
    // spaces follow.
    EXPECT_EQ(Format("{{{0,-3}}}", "é"), "{é  }");
    // Braces inside an argument are written as they are and not expanded again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
}

TEST(Format, RejectsBadPatterns) {
    // There is one argument, a float, so index 1 is out of range and D2, meant for integers, is
    // refused.
    for (const char* pattern : {"{1}", "{-1}", "{name}", "{0", "{0,x}", "{0:D2}", "{0:what}"}) {
        EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
    }
}

TEST(TryParse, ReadsOnlyWholeTextsThatFit) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    for (const char* text : {"", "+", "+-1", "1.5", "1 2", "$4", "2147483648"}) {
        // Starts at 9 so that the 0 below shows that a failed parse writes its output. 2147483648
        // is one more than an int holds.
        int value = 9;
        EXPECT_FALSE(TryParse(text, value)) << text;
        EXPECT_EQ(value, 0);
    }
    std::uint32_t version = 0;
    // A minus sign is refused for an unsigned type and does not wrap round to a large number.
    EXPECT_FALSE(TryParse("-1", version));
    float real = 0;
    EXPECT_TRUE(TryParse("-.5e1", real));
    EXPECT_EQ(real, -5.0f);
    bool flag = false;
    EXPECT_TRUE(TryParse("TRUE", flag) && flag);
    // The flag is still true from the line above, so the failed parse has to set it to false.
    EXPECT_FALSE(TryParse("yes", flag) || flag);
}

} // namespace
} // namespace Quill::Engine
