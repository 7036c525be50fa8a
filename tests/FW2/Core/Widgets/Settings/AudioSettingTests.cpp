/*
 * Runs the audio setting widgets of one panel against the stored settings in both directions:
 * stored values must reach the controls, and taps or set values must reach the store. The first
 * case boots the game, so the widgets have a settings store; the second loads the same panel
 * without booting and pins down the fallbacks.
 */
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Device/AudioSettingsData.h"
#include "FW2/Core/Widgets/Controls/UIToggleButton.h"
#include "FW2/Core/Widgets/Settings/AudioSettingModifiers.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

/// A music switch as a settings screen would wire it, and the volume of the effects.
constexpr const char* AudioPanel = R"json({
  "/Panel": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
    "/Music": {"anchor": "center", "position": [0, 200], "template": "@templates/widgets/ToggleSwitch",
               "UIToggleButton": {"onToggledOn": ".:ModifyAudioStateSetting.ToggleState(true)",
                                  "onToggledOff": ".:ModifyAudioStateSetting.ToggleState(false)"},
               "ModifyAudioStateSetting": {"audioSetting": "BGM", "onValueFetched": ".:UIToggleButton.SetState"}},
    "/Effects": {"ModifyAudioVolumeSetting": {"audioSetting": "SFX"}}}})json";

class AudioSettingTest : public WithGame<WidgetTest> {
protected:
    // Call it only after BootGame, since the manager looked up here is dereferenced straight away.
    static Ref<ApplicationGameStateData> State() {
        Handle<ApplicationManager> manager;
        ApplicationManager::TryGetRegisteredInstance(manager);
        return manager->GameStateData();
    }
};

TEST_F(AudioSettingTest, TheControlsShowTheStoredSettingsAndStoreOnlyWhatChanges) {
    BootGame();
    // Stored before the panel loads, so the widget has to pick it up by itself. Rounding 72.9
    // would give 73, so the expected 72 tells dropping from rounding.
    State()->SFX()->SetVolume(72.9f);
    int changes = 0;
    State()->BGM()->InvokeOnPropertyChanged = [&changes] { ++changes; };
    LoadGameScene(GameScene::Settings, AudioPanel);
    Step();
    EXPECT_EQ(Find<ModifyAudioVolumeSetting>("Panel/Effects")->GetValue(), 72) << "the fraction is dropped";
    EXPECT_TRUE(Find<UIToggleButton>("Panel/Music")->State());

    Hand(*this).Tap("Panel/Music");
    Step(2);
    EXPECT_FALSE(State()->BGM()->Enabled());
    Hand(*this).Tap("Panel/Music");
    Step(2);
    EXPECT_TRUE(State()->BGM()->Enabled());
    // The second tap left the music on, so this request repeats the current state and the count
    // must stay at 2.
    Find<ModifyAudioStateSetting>("Panel/Music")->ToggleState(true);
    EXPECT_EQ(changes, 2) << "off and on again; the same state writes nothing";

    Find<ModifyAudioVolumeSetting>("Panel/Effects")->SetValue(30);
    EXPECT_EQ(State()->SFX()->Volume(), 30.0f);
}

TEST_F(AudioSettingTest, WithoutTheDevicesStateAVolumeReadsHalfAndItsChangesAreDropped) {
    LoadScene(AudioPanel);
    Step();
    EXPECT_EQ(Find<ModifyAudioVolumeSetting>("Panel/Effects")->GetValue(), 50);
    EXPECT_FALSE(Find<ModifyAudioStateSetting>("Panel/Music")->GetValue());
    // The false that the setting fetched travels through onValueFetched to SetState, so the switch
    // ends up off.
    EXPECT_FALSE(Find<UIToggleButton>("Panel/Music")->State()) << "it shows what it was given";
    // With no store to take the 80, the widget must not remember it either: the next read is 50
    // again.
    Find<ModifyAudioVolumeSetting>("Panel/Effects")->SetValue(80);
    EXPECT_EQ(Find<ModifyAudioVolumeSetting>("Panel/Effects")->GetValue(), 50);
}

} // namespace

} // namespace Quill::Testing
