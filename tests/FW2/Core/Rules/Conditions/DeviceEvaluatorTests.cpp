/*
 * Builds device and player conditions from JSON, sets the state they look at and checks their
 * answers. That state is global: the screen size, the preferences in the player's save and the
 * settings store. Read turns the JSON into a condition, and Evaluate then looks at the state as it
 * stands, so the state has to be set before the call. The control scheme test is the one that
 * boots the game; the others run without it.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/IO/Settings.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Rules/Conditions/DeviceEvaluators.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

// T may be a base type: the "$type" entry in the JSON then picks the class, which the end of the
// screen dimension test relies on.
template <class T>
Ref<T> Read(const std::string& json) {
    return ReadJson<Ref<T>>(Json::Parse(json));
}

class DeviceEvaluatorTest : public Testing::GameTest {};

TEST_F(DeviceEvaluatorTest, TheAspectRatioAllowsForRoundingOnlyWhereEqualityCounts) {
    // 1920 x 1080 is 1.7778, against a 16:9 target of the same; the others lie 0.005 below and above it.
    const std::tuple<int, int, std::string, bool> cases[] = {
        {1920, 1080, "Equal", true},
        {1920, 1080, "GreaterThan", false},
        {1920, 1080, "LessThan", false},
        {1920, 1080, "GreaterThanOrEqualTo", true},
        {1920, 1080, "LessThanOrEqualTo", true},
        {1772, 1000, "GreaterThanOrEqualTo", true},
        {1772, 1000, "GreaterThan", false},
        {1772, 1000, "Equal", true},
        {1783, 1000, "LessThanOrEqualTo", true},
        {1783, 1000, "LessThan", false},
        {1800, 1000, "Equal", false},
        {1800, 1000, "GreaterThan", true},
        {1800, 1000, "LessThanOrEqualTo", false},
    };
    // The allowance is at least 0.0058 and less than 0.0222: 1772 / 1000 = 1.772 still counts as
    // equal to 1.7778, while 1800 / 1000 = 1.8 does not. The strict operators are not widened by
    // it, so 1.772 is not greater and 1.783 is not less.
    for (const auto& [width, height, comparison, passes] : cases) {
        Screen::SetSize(width, height);
        const Ref<AspectRatioEvaluator> evaluator = Read<AspectRatioEvaluator>(
            R"({"operator": ")" + comparison + R"(", "aspectRatio": {"aspectWidth": 16, "aspectHeight": 9}})");
        EXPECT_EQ(evaluator->Evaluate(), passes) << width << " x " << height << " " << comparison;
        // The brackets around the colors keep the macro from splitting its arguments at the commas
        // inside the braces.
        EXPECT_EQ(evaluator->GetConditionColor(), passes ? (Color{0, 1, 0, 1}) : (Color{1, 0, 0, 1}));
    }
}

TEST_F(DeviceEvaluatorTest, TheScreenDimensionReadsTheSideItNames) {
    // On a portrait screen the longer side is the height, so taking LongerSide for the width would
    // give 1080 instead of 2340.
    Screen::SetSize(1080, 2340);
    const std::tuple<std::string, float> cases[] = {
        {"LongerSide", 2340.0f}, {"ShorterSide", 1080.0f}, {"Width", 1080.0f}, {"Height", 2340.0f}};
    for (const auto& [dimension, value] : cases) {
        const Ref<ScreenDimensionEvaluator> evaluator = Read<ScreenDimensionEvaluator>(
            R"({"dimension": ")" + dimension + R"(", "operator": "GreaterThanOrEqualTo", "value": 2000})");
        EXPECT_EQ(evaluator->CurrentDimensionValue(), value) << dimension;
        EXPECT_EQ(evaluator->Evaluate(), value >= 2000.0f) << dimension;
    }
    // Content names it by its own namespace, since the framework has a condition of that name.
    const Ref<Evaluator> named = Read<Evaluator>(R"({"$type": "FW2.ScreenDimensionEvaluator", "value": 2340})");
    EXPECT_TRUE(named.Is<ScreenDimensionEvaluator>());
    // The JSON gives neither a side nor an operator, so the defaults have to let 2340 pass on this
    // 1080 x 2340 screen.
    EXPECT_TRUE(named->Evaluate());
}

TEST_F(DeviceEvaluatorTest, TheControlSchemeMustMatchTogetherWithTheItemHandling) {
    // The boot comes first, because the preferences are reached through the player's save.
    BootGame();
    const Ref<IPlayerPreferenceData> preferences = Save()->Preferences();
    preferences->SetControlScheme(Constants::ControlScheme::Classic);
    preferences->SetItemHandling(Constants::ItemHandlingMode::DragAndDrop);
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"Classic", "DragAndDrop", true},
        {"Classic", "SelectAndPlace", false},
        {"Casual", "DragAndDrop", false},
    };
    // The two failing cases differ from the save in one part each, so a check that was content
    // with either match would show up here.
    for (const auto& [scheme, handling, passes] : cases) {
        const Ref<ControlSchemeEvaluator> evaluator = Read<ControlSchemeEvaluator>(
            R"({"controlScheme": ")" + scheme + R"(", "itemHandling": ")" + handling + R"("})");
        EXPECT_EQ(evaluator->Evaluate(), passes) << scheme << " " << handling;
    }
}

TEST_F(DeviceEvaluatorTest, TheControlSchemeNeedsAPlayer) {
    const Ref<ControlSchemeEvaluator> evaluator = Read<ControlSchemeEvaluator>("{}");
    // Without BootGame there is no player to ask. Reading the condition works, and evaluating it
    // throws instead of answering false.
    EXPECT_THROW(evaluator->Evaluate(), InvalidOperationError);
}

TEST_F(DeviceEvaluatorTest, AStoredSettingPassesWhateverItsValueAndNotAlwaysFails) {
    const Ref<PlayerPrefEvaluator> evaluator = Read<PlayerPrefEvaluator>(R"({"playerPrefKey": "seen_intro"})");
    // The presence of the key decides: the condition fails before the key is stored, passes while
    // it is there and fails again once it is deleted.
    EXPECT_FALSE(evaluator->Evaluate());
    Global<Settings>().SetString("seen_intro", "");
    EXPECT_TRUE(evaluator->Evaluate());
    Global<Settings>().DeleteKey("seen_intro");
    EXPECT_FALSE(evaluator->Evaluate());

    // The JSON gives a weight but no condition to negate, and the answer is then false, not true.
    EXPECT_FALSE(Read<NotEvaluator>(R"({"weight": 5})")->Evaluate());
}

} // namespace

} // namespace Quill::FW2
