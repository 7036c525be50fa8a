/*
 * Compares two ways of reading JSON: JsonTextReader, which returns false for what it will not
 * handle, and Json::Parse, which gives the final word by a value or a FormatError. Texts that
 * TryRead accepts must give the same values both ways. Texts it declines go to Json::Parse, which
 * either reads them or names the error. TryScan visits the text values without building a Json.
 */
#include "Engine/Core/JsonTextReader.h"
#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

namespace Quill::Engine {
namespace {

/// The kind of each value as well as what it holds: `Json`'s own comparison takes 1 and 1.0 for one number.
std::string Spelled(const Json& json) {
    // The kind goes in front of each value, nested ones included, so an integer 1 and a floating
    // 1.0 give different strings.
    std::string spelled = std::to_string(static_cast<int>(json.GetKind())) + ":";
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            spelled += Spelled(item) + ",";
        }
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) {
            // Members are written in the order they are stored, so the comparison covers their
            // order too.
            spelled += member.key + "=" + Spelled(member.value) + ",";
        }
    } else {
        spelled += json.Dump();
    }
    return spelled;
}

TEST(JsonTextReader, ReadsWhatTheLibraryParserReadsToTheSameValues) {
    struct Case {
        std::string text;
        Json value;
    };
    // The long numbers sit on the edges of the integer types. INT64_MIN is still an integer and
    // one less becomes a double; UINT64_MAX is still unsigned and one more becomes a double. "-0"
    // reads as the integer 0, while "-0.0" stays a floating value.
    const std::vector<Case> cases = {
        {"-0", Json(0)},
        {"[0, -12, 1.0, 2.5e3, -0.0, 1E-2]", Json::MakeArray({0, -12, 1.0, 2500.0, -0.0, 0.01})},
        {"9223372036854775807", Json(INT64_MAX)},
        {"-9223372036854775808", Json(INT64_MIN)},
        {"-9223372036854775809", Json(-9223372036854775809.0)},
        {"18446744073709551615", Json::FromUnsigned(UINT64_MAX)},
        {"18446744073709551616", Json(18446744073709551616.0)},
        {"4.9e-324", Json(4.9e-324)},
        {R"(["\u00e9\"\\\/\b\f\n\r\t", "\ud83d\ude00", "a\u0000b", "é😀"])",
         Json::MakeArray({"\u00e9\"\\/\b\f\n\r\t", "\U0001F600", std::string("a\0b", 3), "é😀"})},
        {"\xEF\xBB\xBF // a comment\n{\"a\": /* another */ [true, false, null]} // the end",
         Json::MakeObject({{"a", Json::MakeArray({true, false, Json()})}})},
        {" \t\r\n{ \"b\" : { } , \"a\" : [ ] }\n",
         Json::MakeObject({{"b", Json::MakeObject()}, {"a", Json::MakeArray()}})},
    };
    for (const Case& read : cases) {
        Json json;
        // Stops at the first text that is declined, since the json compared below would not hold
        // its value.
        ASSERT_TRUE(JsonTextReader::TryRead(read.text, json)) << read.text;
        EXPECT_EQ(Spelled(json), Spelled(read.value)) << read.text;
        EXPECT_EQ(Spelled(Json::Parse(read.text)), Spelled(read.value)) << read.text;
    }
}

TEST(JsonTextReader, DeclinesWhatItIsUnsureOfAndTheLibraryParserSaysWhatIsWrong) {
    // 200 levels is the deepest nesting that Json::Parse accepts, and 201 is refused. TryRead
    // declines both.
    const std::string nested200 = std::string(200, '[') + std::string(200, ']');
    const std::string nested201 = std::string(201, '[') + std::string(201, ']');
    struct Case {
        std::string text;
        // Empty when Json::Parse reads the text without complaint.
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"[1e400]", "number overflow parsing '1e400'"},
        {R"({"a": 1, "a": 2})", R"(the key "a" is repeated)"},
        {R"({"a": {"b": 1, "b": 2}})", R"(the key "b" is repeated in a)"},
        {nested201, "values are nested too deeply"},
        {R"(["\ude00"])",
         "parse error at line 1, column 8: syntax error while parsing value - invalid string: surrogate "
         "U+DC00..U+DFFF must follow U+D800..U+DBFF; last read: '\"\\ude00'"},
        {"[\"\xC0\x80\"]", "parse error at line 1, column 3: syntax error while parsing value - invalid string: "
                           "ill-formed UTF-8 byte; last read: '\"\xC0'"},
        {"[\"tab\there\"]",
         "parse error at line 1, column 6: syntax error while parsing value - invalid string: "
         "control character U+0009 (HT) must be escaped to \\u0009 or \\t; last read: '\"tab<U+0009>'"},
        {"[1,]", "parse error at line 1, column 4: syntax error while parsing value - unexpected ']'; expected '[', "
                 "'{', or a literal"},
        {R"({"a": 01})", "parse error at line 1, column 8: syntax error while parsing object - unexpected number "
                         "literal; expected '}'"},
        {"{} /x", "parse error at line 1, column 5: syntax error while parsing value - invalid comment; expecting '/' "
                  "or '*' after '/'; last read: '{} /x'; expected end of input"},
        {"\xEF\xBB{}", "parse error at line 1, column 3: syntax error while parsing value - invalid BOM; must be 0xEF "
                       "0xBB 0xBF if given; last read: '\xEF\xBB{'"},
        // The library parser reads these, and reads them alone.
        {std::string("{}\0 after the end", 17), ""},
        {"[1e-400]", ""},
        {nested200, ""},
    };
    for (const Case& declined : cases) {
        Json json;
        // Declining is a false return and not an exception, for reading and scanning alike.
        EXPECT_FALSE(JsonTextReader::TryRead(declined.text, json)) << declined.text;
        EXPECT_FALSE(JsonTextReader::TryScan(declined.text, [](std::string_view) {})) << declined.text;
        if (declined.refusal.empty()) {
            EXPECT_NO_THROW(Json::Parse(declined.text)) << declined.text;
            continue;
        }
        try {
            Json::Parse(declined.text);
            // Reached only when Parse returns normally; without it a text wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << declined.text << " was read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), declined.refusal);
        }
    }
}

TEST(JsonTextReader, AScanVisitsEachTextValueInTheOrderOfTheText) {
    std::string visited;
    // Copies the text during the call, so the test does not rely on the view staying valid
    // afterwards.
    const auto visit = [&](std::string_view text) { visited += std::string(text) + "|"; };
    EXPECT_TRUE(
        JsonTextReader::TryScan(R"({"a": "x", "b": ["y", {"c": "\u00e9", "d": 1}], "e": {}, "f": "z"})", visit));
    // The number and the empty object add nothing, and the escape arrives decoded as é. This is
    // checked before the second scan, which appends to the same string.
    EXPECT_EQ(visited, "x|y|é|z|") << "values, not keys";
    Json json;
    const std::string escapedKey = R"({"\u0061": "x"})";
    EXPECT_TRUE(JsonTextReader::TryRead(escapedKey, json));
    EXPECT_FALSE(JsonTextReader::TryScan(escapedKey, visit)) << "a scan compares keys as they stand in the text";
}

} // namespace
} // namespace Quill::Engine
