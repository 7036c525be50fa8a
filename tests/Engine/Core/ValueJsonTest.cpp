/*
 * Checks how engine values are read from JSON text and written back, and what the parser itself
 * keeps or refuses. Text goes through Json::Parse into a tree and ReadJson turns the tree into a
 * value; WriteJson and Dump lead back. Mistakes in the text, in its shape or in its names, must
 * surface as FormatError and not as a default value.
 */
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Decimal.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Reflection/Serialization.h"

#include <gtest/gtest.h>

namespace Quill::Engine {
namespace {

// Compares values and not text after the second trip, so the writer is free to choose another
// spelling than the short one given. T needs equality.
template <class T>
void ExpectJsonForm(std::string_view text, const T& value) {
    EXPECT_EQ(ReadJson<T>(Json::Parse(text)), value) << text;
    EXPECT_EQ(ReadJson<T>(Json::Parse(WriteJson(value).Dump())), value) << text;
}

TEST(ValueJson, ShortFormsAreReadAndSurviveWriting) {
    ExpectJsonForm("null", Curve());
    ExpectJsonForm(R"("BounceOut")", Curve(Easing::BounceOut));
    // Two bare keys must equal the named easing: numbers left out of a key take their defaults.
    ExpectJsonForm("[[0, 0, 2], [1, 1]]", Curve(Easing::EaseOut));
    // The two weights at the end make the key weighted on both sides without naming a mode, and
    // the side that is not mentioned clamps.
    ExpectJsonForm(R"({"keys": [[0, 1, 2, 3, 0.25, 0.5]], "after": "Loop"})",
                   Curve({{0, 1, 2, 3, WeightedMode::Both, 0.25f, 0.5f}}, CurveWrap::Clamp, CurveWrap::Loop));
    // Colours without positions are spread from 0 to 1, and each is split into a colour key and an
    // alpha key. "#000000" has no alpha digits and is opaque; "#ffffff00" is white with alpha 0.
    ExpectJsonForm(R"(["#000000", "#ffffff00"])",
                   Gradient({{0, Color::Black()}, {1, Color::White()}}, {{0, 1}, {1, 0}}));
    ExpectJsonForm(R"("2024-03-05T07:08:09.0000001Z")", DateTime(2024, 3, 5, 7, 8, 9) + TimeSpan(1));
    // A bare number is a count of seconds.
    ExpectJsonForm("90", TimeSpan::FromMinutes(1.5));
    ExpectJsonForm("4.99", Decimal(499) / 100);
}

TEST(ValueJson, WholeNumbersBeyondTheSignedRangeStayExact) {
    // The first two are 2^64 - 1 and 2^63, both too large for a signed 64-bit integer.
    const Json json = Json::Parse("[18446744073709551615, 9223372036854775808, -1, 2.5]");
    std::uint64_t value = 0;
    ASSERT_TRUE(json.Items()[0].TryGetUnsigned(value));
    EXPECT_EQ(value, UINT64_MAX);
    ASSERT_TRUE(json.Items()[1].TryGetUnsigned(value));
    EXPECT_EQ(value, 9223372036854775808u);
    EXPECT_FALSE(json.Items()[2].TryGetUnsigned(value)) << "a negative number is no unsigned one";
    EXPECT_FALSE(json.Items()[3].TryGetUnsigned(value));
    // A double has 53 bits of precision, so 2^64 - 1 rounds up to 2^64. Writing from that double
    // would end in 616, which the next expectation rules out.
    EXPECT_EQ(json.Items()[0].AsDouble(), 18446744073709551616.0) << "it still reads as a real";
    EXPECT_EQ(json.Dump(), "[18446744073709551615,9223372036854775808,-1,2.5]") << "and is written back exactly";
}

TEST(ValueJson, MapsKeepTheOrderOfTheFile) {
    // "z" stands before "a", so a map that sorts its keys would turn them round.
    const Json json = Json::Parse(R"({"z": 1, "a": 2})");
    EXPECT_EQ(WriteJson(ReadJson<OrderedMap<std::string, int>>(json)).Dump(), json.Dump());
}

TEST(ValueJson, MistakesAreRefused) {
    // An easing that does not exist, a key with a time but no value, a misspelt member, and a bare
    // number.
    for (const char* text : {R"("Bouncy")", "[[1]]", R"({"key": []})", "3"}) {
        EXPECT_THROW(ReadJson<Curve>(Json::Parse(text)), FormatError) << text;
    }
    EXPECT_THROW(ReadJson<Gradient>(Json::Parse(R"({"colors": [[0]]})")), FormatError);
    EXPECT_THROW(ReadJson<DateTime>("tomorrow"), FormatError);
}

/// An object of `count` keys "k0", "k1" ..., whose last key is `last`.
std::string ObjectEndingWith(size_t count, const std::string& last) {
    std::string text = "{";
    // With count 3 and last "k0" the keys are k0, k1, k0. Adding one to the index, rather than
    // taking one from count, keeps an unsigned count of zero from wrapping round.
    for (size_t index = 0; index + 1 < count; ++index) {
        text += "\"k" + std::to_string(index) + "\": " + std::to_string(index) + ", ";
    }
    return text + "\"" + last + "\": 0}";
}

TEST(ValueJson, ARepeatedKeyIsRefusedInObjectsOfEverySize) {
    // Small objects are searched key by key and large ones through a set, which begins at the seventeenth key.
    for (const size_t count : {2, 15, 16, 17, 18, 40}) {
        // The earliest key must still be known after the change to a set, so the keys met before
        // it have to be carried over.
        EXPECT_THROW(Json::Parse(ObjectEndingWith(count, "k0")), FormatError) << count << " keys, the first repeated";
        // With 17 keys this is k15, the last one read before the set begins, and so the easiest to
        // lose at the change.
        const std::string lastButOne = "k" + std::to_string(count - 2);
        EXPECT_THROW(Json::Parse(ObjectEndingWith(count, lastButOne)), FormatError) << count << " keys";
        const Json distinct = Json::Parse(ObjectEndingWith(count, "last"));
        EXPECT_EQ(distinct.Members().size(), count);
        EXPECT_EQ(distinct.Members().back().key, "last");
    }
    EXPECT_NO_THROW(Json::Parse(R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})")) << "each object has keys of its own";
}

} // namespace
} // namespace Quill::Engine
