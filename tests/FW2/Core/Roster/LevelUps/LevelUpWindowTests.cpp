/*
 * Checks the arithmetic and texts of the level-up window's perk counter, and the badge that
 * changes its look at high levels. The scenes are small and built in place, without booting the
 * game. Setting a perk value starts a count that advances with time, so the fixture steps frames
 * of a fixed length and records each change of the text.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Roster/LevelUps/LevelIcon.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"
#include "Support/EngineTest.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

namespace {

using Testing::EngineTest;

/// A window with a perk's two values, counting in ten steps of 0.035 s after no delay.
class LevelUpWindowTest : public EngineTest {
protected:
    void SetUp() override {
        // The flag starts inactive, so finding it active later proves that the window's event
        // fired.
        LoadScene(R"json({"/Window": {
          "LevelUpWindow": {"perkValuePrevious": "Previous", "perkValueCurrent": "Current",
                            "onNoNextAbilityValue": "Flag:SetActive(true)"},
          "/Previous": {"Text": {}}, "/Current": {"Text": {}}, "/Flag": {"active": false}}})json");
        _window = Find<LevelUpWindow>("Window");
    }

    /// What the counter went on to show, a text each time it changed, until it stopped changing.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        // The text standing at the start is only the point of comparison and isn't recorded. A
        // count from 10 to 20 thus yields "11%" as its first entry.
        std::string last = Find<Text>("Window/Current")->GetText();
        // Sixty frames of 0.035 s make 2.1 s, well beyond the 0.35 s that ten steps take, so a
        // count running past its end would be caught.
        for (int frame = 0; frame < 60; ++frame) {
            Step(1, 0.035f);
            const std::string text = Find<Text>("Window/Current")->GetText();
            if (text != last) {
                shown.push_back(text);
                last = text;
            }
        }
        return shown;
    }

    Handle<LevelUpWindow> _window;
};

TEST_F(LevelUpWindowTest, AShownValueSplitsIntoItsNumberAndWhatStandsAroundIt) {
    struct Case {
        std::string input;
        bool parsed;
        float value;
        std::string suffix;
    };
    // In "5/5" the number is 5 and both fives are removed, which leaves "/". In " +7.5 sec " the
    // plus sign goes with the number and the blanks are trimmed.
    for (const Case& c :
         {Case{"12.5%", true, 12.5f, "%"}, Case{"x2", true, 2, "x"}, Case{"-3 s", true, -3, "s"},
          Case{" +7.5 sec ", true, 7.5f, "sec"}, Case{"5/5", true, 5, "/"}, Case{"no digits", false, 0, ""}}) {
        SCOPED_TRACE(c.input);
        // Both outputs start with values no case expects, so the "no digits" case proves that a
        // failed parse still resets them to 0 and an empty suffix.
        float value = 99;
        std::string suffix = "left over";
        EXPECT_EQ(_window->TryParseValueSuffix(c.input, value, suffix), c.parsed);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(suffix, c.suffix) << "every copy of the number goes, and the blanks around what is left";
    }
}

TEST_F(LevelUpWindowTest, ACountStepsToItsEndWithTheDecimalsOfTheMorePreciseNumber) {
    // A distance of 10 in ten steps gives 1 per step, and whole numbers at both ends mean no
    // decimals.
    _window->SetPerkValue(10, 20, "%");
    EXPECT_EQ(Find<Text>("Window/Previous")->GetText(), "10%");
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"11%", "12%", "13%", "14%", "15%", "16%", "17%", "18%", "19%", "20%"}));

    // The steps are 0.15 here, but 1.5 has one decimal, so the texts keep to one and the end reads
    // "3.0" instead of "3".
    _window->SetPerkValue(1.5f, 3, "");
    const std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    for (const std::string& text : shown) {
        // With no suffix, a point in the second-to-last place means exactly one decimal. A text
        // without a point fails as well.
        EXPECT_EQ(text.find('.'), text.size() - 2) << text << ": one decimal throughout";
    }
    EXPECT_EQ(shown.back(), "3.0") << "and the end shown as such, never beyond";
}

TEST_F(LevelUpWindowTest, AValueWithoutAPreviousOneShowsAloneAndCountsNothing) {
    // A previous value of 0 counts as none: the new value goes into the label for the previous
    // one, and the event for a missing next value fires.
    _window->SetPerkValue(0, 12, "s");
    EXPECT_EQ(Find<Text>("Window/Previous")->GetText(), "12s");
    EXPECT_TRUE(Find("Window/Flag")->IsActiveSelf());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(LevelUpWindowTest, AWorkersBadgeTurnsGoldAboveLevelNine) {
    LoadScene(R"({"/Badge": {"LevelIcon": {"levelIcon": "Low", "levelIconMax": "Max", "levelValueTextObject": "Level"},
                             "/Low": {}, "/Max": {"active": false}, "/Level": {"Text": {}}}})");
    const Handle<LevelIcon> badge = Find<LevelIcon>("Badge");
    // Level 3 comes after 10 to show that the badge also turns back from the gold icon to the
    // plain one.
    for (const int level : {9, 10, 3}) {
        badge->SetLevelIcon(level, true);
        EXPECT_EQ(Find("Badge/Max")->IsActiveSelf(), level > 9) << level;
        EXPECT_EQ(Find("Badge/Low")->IsActiveSelf(), level <= 9) << level;
        EXPECT_EQ(Find<Text>("Badge/Level")->GetText(), std::to_string(level));
    }
    // The third argument moves the limit, so level 7 of 7 already counts as the maximum, while
    // without it 9 is still below.
    badge->SetLevelIcon(7, true, 7);
    EXPECT_TRUE(Find("Badge/Max")->IsActiveSelf()) << "from the given maximum on";
}

} // namespace

} // namespace Quill::FW2
