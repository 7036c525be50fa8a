/*
 * Checks what an audio panel tells its listeners by wiring its events to a recorder and comparing
 * the recorded text. The fixture loads one small scene and steps it once, so the panel's start
 * event is already noted when a test body begins. Taking the notes also empties them, so each
 * comparison covers only what happened since the last one.
 */
#include "FW2/Core/Settings/AudioPanel.h"
#include "FW2/Core/Settings/SettingsNotes.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Testing {

using namespace FW2;

namespace {

/// A panel whose slider, number and reports are written down.
constexpr const char* AudioPanelScene = R"json({
  "/Notes": {"SettingsNotes": {}},
  "/Panel": {"AudioPanel": {"onStart": "/Notes:Note('start')", "updateSliderPositionEvent": "/Notes:Float",
                            "onUpdateAudioValueText": "/Notes:Text", "onAudioValueChangedViaUI": "/Notes:Int"}},
  "/Button": {"UIButton": {}}})json";

class AudioPanelTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(AudioPanelScene);
        Step();
    }

    Handle<AudioPanel> Panel() const { return Find<AudioPanel>("Panel"); }

    // Naming the panel as resolver keeps the click open until the panel releases it.
    Ref<UIButtonClickEvent> HeldClick() const {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(Find<UIButton>("Button"));
        click->SetResolvers({Panel()});
        return click;
    }
};

TEST_F(AudioPanelTest, AStoredValueMovesTheSliderAndTheNumberWhileTheSliderReportsItsWholeValue) {
    EXPECT_EQ(SettingsNotes::Take(), "start");
    Panel()->OnUpdateAudioValue(40);
    EXPECT_EQ(SettingsNotes::Take(), "float:40 text:40") << "a value from outside is not reported back";
    // The fraction is cut off, not rounded: 37.9 is reported as 37, not 38.
    Panel()->OnSliderValueChanged(37.9f);
    EXPECT_EQ(SettingsNotes::Take(), "int:37 text:37") << "the slider is not moved again";
}

TEST_F(AudioPanelTest, AStepReportsBeforeItMovesAndStopsAtTheEndsButStillReleasesItsClick) {
    struct Case {
        int start;
        bool plus;
        std::string transcript;
    };
    // From 50 a plus gives 51, noted as int before float and text; from 100 a plus changes
    // nothing, so nothing is noted.
    const std::vector<Case> cases = {
        {50, true, "int:51 float:51 text:51"},
        {50, false, "int:49 float:49 text:49"},
        {100, true, ""},
        {0, false, ""},
    };
    for (const Case& step : cases) {
        Panel()->SetAudioValue(step.start);
        // Drops the notes of setting the start value, so that the transcript holds the step alone.
        SettingsNotes::Take();
        const Ref<UIButtonClickEvent> click = HeldClick();
        if (step.plus) {
            Panel()->PlusButtonClicked(click);
        } else {
            Panel()->MinusButtonClicked(click);
        }
        EXPECT_EQ(SettingsNotes::Take(), step.transcript) << step.start << (step.plus ? " +" : " -");
        EXPECT_FALSE(click->IsResolved());
        Step(2);
        EXPECT_TRUE(click->IsResolved()) << "a frame later";
    }
}

} // namespace

} // namespace Quill::Testing
