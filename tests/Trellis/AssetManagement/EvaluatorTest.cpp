/*
 * Builds evaluators from JSON, as asset settings do, and checks their answer and weight. Device
 * evaluators compare a field with the screen set up by the test, while a join combines its
 * members' answers and, if told to, their weights.
 */
#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"
#include "Trellis/AssetManagement/DeviceEvaluators.h"

namespace Quill::Trellis {

namespace {

// `$type` chooses the class. `fields` follows a comma and so must not be empty.
Ref<Evaluator> ReadEvaluator(const std::string& type, const std::string& fields) {
    return ReadJson<Ref<Evaluator>>(Json::Parse(R"({"$type": ")" + type + "\", " + fields + "}"));
}

using EvaluatorTest = Testing::EngineTest;

TEST_F(EvaluatorTest, ComparesWithTheDevice) {
    // Wider than high, so the longer side is 800, the shorter 600, and the orientation is
    // landscape.
    Screen::SetSize(800, 600);
    Screen::SetDpi(1.0f);
    // Without an operator the values must be equal, and an unknown one, 99, compares the same way
    // here. Densities are equal within a small tolerance: 1.0000005 passes for 1, but 1.00001 does
    // not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ScreenDimensionEvaluator", R"("value": 800)", true},
        {"ScreenDimensionEvaluator", R"("operator": "GreaterThan", "value": 800)", false},
        {"ScreenDimensionEvaluator", R"("dimension": "ShorterSide", "operator": "LessThan", "value": 601)", true},
        {"ScreenDimensionEvaluator", R"("dimension": "Height", "operator": "GreaterThanOrEqualTo", "value": 601)",
         false},
        {"ScreenDimensionEvaluator", R"("dimension": "Width", "operator": 99, "value": 800)", true},
        {"ScreenDPIEvaluator", R"("value": 1.0000005)", true},
        {"ScreenDPIEvaluator", R"("value": 1.00001)", false},
        {"ScreenOrientationEvaluator", R"("choices": ["LandscapeLeft", "LandscapeRight"])", true},
        {"ScreenOrientationEvaluator", R"("choices": ["Portrait"])", false},
    };
    for (const auto& [type, fields, holds] : cases) {
        EXPECT_EQ(ReadEvaluator(type, fields)->Evaluate(), holds) << fields;
    }
}

TEST_F(EvaluatorTest, JoinWeighsOnlyTheMembersThatHold) {
    // The nested join has no members and so does not hold, which keeps its weight of 100 out of
    // each result. The other two give 5 as the maximum, 3 as the minimum and 8 as the sum.
    const std::string mixed = R"([{"$type": "AnyEvaluator", "weight": 5}, {"$type": "AnyEvaluator", "weight": 3},
                                  {"$type": "LogicalJoinEvaluator", "weight": 100}])";
    const std::string negative = R"([{"$type": "AnyEvaluator", "weight": -2}])";
    // Without an aggregation the join's own weight, 7, counts. The maximum does not fall below 0,
    // so a sole member of -2 gives 0. An empty join fails even with "Or", and its minimum is 0.
    const std::tuple<std::string, std::string, bool, int> cases[] = {
        {mixed, R"("weight": 7)", false, 7},
        {mixed, R"("operator": "Or", "aggregation": "Max")", true, 5},
        {mixed, R"("aggregation": "Min")", false, 3},
        {mixed, R"("aggregation": "Add")", false, 8},
        {negative, R"("aggregation": "Max")", true, 0},
        {"[]", R"("aggregation": "Min")", false, 0},
        {"[]", R"("operator": "Or", "aggregation": "Add")", false, 0},
    };
    for (const auto& [members, fields, holds, weight] : cases) {
        const Ref<Evaluator> join = ReadEvaluator("LogicalJoinEvaluator", fields + R"(, "evaluators": )" + members);
        EXPECT_EQ(join->Evaluate(), holds) << fields;
        // The weight is worked out even when the join itself fails: "Add" gives 8 although "And"
        // does not hold.
        EXPECT_EQ(join->GetWeight(), weight) << fields;
    }
}

} // namespace

} // namespace Quill::Trellis
