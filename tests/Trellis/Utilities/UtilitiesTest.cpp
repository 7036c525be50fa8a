/*
 * Checks the small helpers for times, text, geometry, curves, layers, lists, types and process
 * instances, mostly through tables of inputs and exact results. Many cases sit on a boundary, such
 * as parallel segments, a zero-length segment or a value of the wrong type, and fix what the
 * caller gets back there. Random choices are scripted and scenes are loaded from inline JSON, so
 * results do not vary between runs.
 */
#include "Engine/IO/Settings.h"
#include "Support/EngineTest.h"
#include "Trellis/Core/PositionProvider.h"
#include "Trellis/Utilities/DateTimeExtensions.h"
#include "Trellis/Utilities/Getters.h"
#include "Trellis/Utilities/LayerExtensions.h"
#include "Trellis/Utilities/MathUtils.h"
#include "Trellis/Utilities/StringUtils.h"
#include "Trellis/Utilities/SystemUtility.h"
#include "Trellis/Utilities/ThreadSafeRandom.h"
#include "Trellis/Utilities/TypeUtility.h"

namespace Quill::Trellis {

namespace {

using UtilitiesTest = Testing::EngineTest;

TEST_F(UtilitiesTest, SavedTimesAreWrittenToTheMicrosecondAndReadInEveryForm) {
    using namespace DateTimeExtensions;
    const DateTime time(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc);
    // Ten ticks make a microsecond. Five ticks are cut off, not rounded up, and 1234567 ticks come
    // back as 1234560.
    EXPECT_EQ(ToStringInvariantUTC(time + TimeSpan(5)), "2024-03-05T07:08:09Z");
    EXPECT_EQ(ToStringInvariantLocal(time.AddSeconds(0.5)), "2024-03-05 07:08:09.5");
    EXPECT_EQ(ToDateTimeInvariantUTC(ToStringInvariantUTC(time + TimeSpan(1234567))), time + TimeSpan(1234560));

    // Text without a Z is read with its kind unmarked. Slashed dates are tried month first, so
    // 03/05 is 5 March, while 25/03 can only be day first and gives 25 March, 20 days later. Seven
    // decimals or a leading space are refused and give a default time.
    const std::pair<const char*, DateTime> cases[] = {
        {"2024-03-05T07:08:09Z", time},
        {"2024-03-05 07:08:09Z", time},
        {"2024-03-05 07:08:09", time.WithKind(DateTimeKind::Unmarked)},
        {"03/05/2024 07:08:09", time.WithKind(DateTimeKind::Unmarked)},
        {"25/03/2024 07:08:09", time.AddDays(20).WithKind(DateTimeKind::Unmarked)},
        {"2024-03-05T07:08:09.1234567Z", {}},
        {" 2024-03-05T07:08:09Z", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ToDateTimeInvariantUTC(text), expected) << text;
        EXPECT_EQ(ToDateTimeInvariantUTC(text).Kind(), expected.Kind()) << text;
    }
}

TEST_F(UtilitiesTest, CamelCaseIsSplitIntoWordsAbbreviationsAndNumbers) {
    // A run of capitals stays together, but its last capital starts the next word when a small
    // letter follows: "XMLReader" splits before the R. Small letters after digits stay with the
    // number, as in "12b".
    const std::pair<const char*, const char*> cases[] = {
        {"CamelCaseToSpaces", "Camel Case To Spaces"},
        {"XMLReader", "XML Reader"},
        {"ReadXMLFile", "Read XML File"},
        {"PlayerXP", "Player XP"},
        {"Level12b", "Level 12b"},
        {"HD720", "HD 720"},
        {"ABC", "ABC"},
        {"", ""},
    };
    for (const auto& [text, spaced] : cases) {
        EXPECT_EQ(StringUtils::CamelCaseToSpaces(text), spaced);
    }
}

TEST_F(UtilitiesTest, SegmentsMeetAtTheirEndsButNeverWhenParallel) {
    using MathUtils::TryGetIntersection;
    const Segment floor{{0, 0}, {4, 0}};
    const Rect box{{1, 1}, {2, 2}};
    Vec2 point;
    EXPECT_TRUE(TryGetIntersection(floor, {{4, 0}, {5, 3}}, point));
    EXPECT_EQ(point, Vec2(4, 0));
    // These two overlap from x = 1 to 4, but parallel segments have no single point to return, so
    // the answer is false.
    EXPECT_FALSE(TryGetIntersection(floor, {{1, 0}, {6, 0}}, point));
    // The box spans 1 to 3 on both axes. The segment crosses its right edge at x = 3 and its left
    // edge at x = 1, and the left one is returned although the segment starts on the right.
    EXPECT_TRUE(TryGetIntersection(box, {{5, 2}, {0, 2}}, point));
    EXPECT_EQ(point, Vec2(1, 2));
    // Lies wholly inside the box, so it meets no edge. The failure also resets the point that the
    // previous call had filled.
    EXPECT_FALSE(TryGetIntersection(box, {{1.5f, 2}, {2.5f, 2}}, point));
    EXPECT_EQ(point, Vec2(0, 0));

    EXPECT_EQ(Vector2Extensions::Distance({2, 3}, floor), 3.0f);
    // Beyond the end of the segment the distance is to the end point (4, 0): 3 across and 4 up
    // give 5.
    EXPECT_EQ(Vector2Extensions::Distance({7, 4}, floor), 5.0f);
    // A segment of zero length is treated as a point, here the origin.
    EXPECT_EQ(Vector2Extensions::Distance({3, 4}, Segment{}), 5.0f);
}

TEST_F(UtilitiesTest, CurveBetweenEqualValuesIsThatValue) {
    using AnimationCurveUtility::AnimationCurveEvaluate;
    EXPECT_EQ(AnimationCurveEvaluate({0, 2, 0, 1}, {1, 2}, 0.3f), 2.0);
    // Time 0.5 is a quarter of the way from 0 to 2. Easing with flat ends gives 3 x 0.0625 - 2 x
    // 0.015625 = 0.15625, and times 8 that is 1.25.
    EXPECT_NEAR(AnimationCurveEvaluate({0, 0}, {2, 8}, 0.5f), 1.25, 1e-6);
}

TEST_F(UtilitiesTest, TagsKeepALayer) {
    LoadScene(R"({"/Top": {"/Kept": {"tag": "KeepLayer", "/Changed": {}},
                           "/Sealed": {"tag": "KeepLayerAndChildren", "/Inside": {}}}})");
    // KeepLayer protects just the object that has it, so its child still gets layer 3.
    // KeepLayerAndChildren also shields what is below it.
    LayerExtensions::SetLayer(Find("Top")->GetTransform(), 3, true);
    const auto layerOf = [this](const char* name) { return Find(name)->Layer(); };
    EXPECT_THAT(Select(std::vector{"Top", "Kept", "Changed", "Sealed", "Inside"}, layerOf),
                testing::ElementsAre(3, 0, 3, 0, 0));
}

TEST_F(UtilitiesTest, ListsGrowWrapAndShuffle) {
    std::vector<int> list;
    // Writing to index 2 of an empty list first grows it to three elements, giving 0, 0, 7.
    Getters::GetElement(list, 2) = 7;
    // With a length of 2, index 2 wraps round to 0, so the list becomes 5, 0, 7.
    Getters::GetElement(list, 2, 2) = 5;
    // The scripted picks swap the last element with the first and then leave the middle one in
    // place, giving 7, 0, 5.
    Random::ScriptIntegers({0, 1});
    Extensions::Shuffle(list);
    EXPECT_THAT(list, testing::ElementsAre(7, 0, 5));

    int number = 1;
    const OrderedMap<std::string, AnyValue> parameters{{"tab", "text"}};
    // The key exists but holds text, not a number. That counts as not found, and the output is
    // reset to 0 instead of keeping 1.
    EXPECT_FALSE(DictionaryExtensions::TryGetValue(parameters, "tab", number));
    EXPECT_EQ(number, 0);
}

TEST_F(UtilitiesTest, ListsOnlyClassesThatCanBeMade) {
    const auto providers = TypeUtility::GetLoadableTypesWhereTypeIsAssignableFrom(typeid(IPositionProvider));
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(TypeUtility::GetFullNameWithAssembly(*providers[0]),
              "Quill.Trellis.TransformPositionProvider, Quill.Trellis");
}

TEST_F(UtilitiesTest, InstanceNumberSkipsTakenKeysAndIsFreedOnQuitting) {
    const std::string prefix = SystemUtility::GetProcessName();
    // Set before the instance number is first asked for, so number 0 looks taken by another
    // process.
    Global<Settings>().SetInt(prefix + "_0", 1);
    LoadScene("{}");
    EXPECT_EQ(SystemUtility::InstanceNumber(), 1);
    Restart();
    // Quitting frees only the key this instance took, number 1. Key 0 belongs to someone else and
    // must survive.
    EXPECT_TRUE(Global<Settings>().HasKey(prefix + "_0"));
    EXPECT_FALSE(Global<Settings>().HasKey(prefix + "_1"));
}

} // namespace

} // namespace Quill::Trellis
