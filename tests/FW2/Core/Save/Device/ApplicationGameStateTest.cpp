/*
 * Checks how the device's application state is stored, when it counts as dirty and which changes
 * it announces. States are made new or read from hand-built MessagePack bytes, changed through
 * their setters or audio channels, then saved or inspected. Saving leaves a state clean, and the
 * tests rely on that before they look for a new change.
 */
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"
#include "Trellis/Core/ApplicationSettings.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

namespace Quill::FW2 {

namespace {

class ApplicationGameStateTest : public Testing::EngineTest {
protected:
    ApplicationGameStateTest() { LoadScene("{}"); }

    static Ref<ApplicationGameStateData> Load(const Bytes& bytes) {
        return MessagePackSerializer::Deserialize<ApplicationGameStateData>(bytes);
    }

    static Bytes Save(const Ref<ApplicationGameStateData>& state) {
        return MessagePackSerializer::Serialize<ApplicationGameStateData>(state);
    }
};

TEST_F(ApplicationGameStateTest, ANewStateIsWrittenWithAllThreeChannels) {
    const Ref<ApplicationGameStateData> state = New<ApplicationGameStateData>();
    // Three values differ from a new state's, so the bytes below show both changed values and
    // defaults.
    state->VO()->SetVolume(40.0f);
    state->BGM()->SetEnabled(false);
    state->SetActiveTutorial(true);
    const auto channel = [](float volume, bool isOn) {
        return Wire::Map({{"volume", Wire::Float(volume)}, {"on", Wire::Bool(isOn)}});
    };
    // Compared byte for byte, so the order of the entries counts as well as their values.
    const Bytes expected = Wire::Versioned({
        {"last_boot_scene", Wire::Text("Title")},
        {"last_save_slot_index", Wire::Int(0)},
        {"sfx", channel(100.0f, true)},
        {"vo", channel(40.0f, true)},
        {"bgm", channel(100.0f, false)},
        {"language", Wire::Nil()},
        {"notifications", Wire::Bool(false)},
        {"tutorial", Wire::Bool(true)},
        {"haptics", Wire::Bool(true)},
        {"app_ver", Wire::Text(ApplicationSettings::Instance()->ApplicationVersion().Value())},
    });
    EXPECT_EQ(Save(state), expected);
    EXPECT_FALSE(Load(expected)->IsDirty());
    EXPECT_EQ(Save(Load(expected)), expected);
    // An app_ver other than the running application's makes the loaded state dirty, whereas the
    // current one above leaves it clean.
    EXPECT_TRUE(Load(Wire::Map({{"app_ver", Wire::Text("0.0")}}))->IsDirty());
}

TEST_F(ApplicationGameStateTest, AVolumeChangeReachesTheStateWhereverItsChannelCameFrom) {
    const Ref<ApplicationGameStateData> firstRun = New<ApplicationGameStateData>();
    const Bytes saved = Save(firstRun);
    const Ref<ApplicationGameStateData> replaced = Load(saved);
    const Ref<AudioSettingsData> formerChannel = replaced->BGM();
    replaced->SetBGM(New<AudioSettingsData>());
    // Saving clears the mark left by SetBGM, so the loop's first check sees only what the former
    // channel does.
    Save(replaced);
    // A channel that has been replaced must no longer reach the state: this change may not make it
    // dirty.
    formerChannel->SetVolume(1.0f);

    // Four origins of a channel: made with the state, read from bytes, stored as nil, and set by
    // hand. The nil one still yields a channel, since BGM is used without a check.
    for (const auto& state : {firstRun, Load(saved), Load(Wire::Map({{"bgm", Wire::Nil()}})), replaced}) {
        EXPECT_FALSE(state->IsDirty());
        state->BGM()->SetVolume(10.0f);
        EXPECT_TRUE(state->IsDirty());
    }
}

TEST_F(ApplicationGameStateTest, AnnouncesChangesAndResetsOnlySoundAndHaptics) {
    const Ref<ApplicationGameStateData> state = New<ApplicationGameStateData>();
    std::vector<std::string> announced;
    state->PropertyChanged().Subscribe(
        this, [&](const Handle<Object>&, const std::string& name) { announced.push_back(name); });
    // Haptics and SFX already hold these values and announce nothing. The volume is also unchanged
    // at 100, yet setting it does announce VO.
    state->SetHapticsEnabled(true);
    state->SFX()->SetEnabled(true);
    state->VO()->SetVolume(100.0f);
    state->BGM()->SetEnabled(false);
    state->SetLanguage("fr");
    state->SetHapticsEnabled(false);
    state->Reset();
    // The second HapticsEnabled comes from Reset. Reset turns BGM back on as well, but without
    // announcing it.
    EXPECT_THAT(announced, testing::ElementsAre("VO", "BGM", "Language", "HapticsEnabled", "HapticsEnabled"));
    EXPECT_TRUE(state->BGM()->Enabled());
    EXPECT_EQ(state->Language(), "fr");
}

TEST_F(ApplicationGameStateTest, LoadingSwitchesToTheStoredLanguage) {
    // The locale needs entries before the load, so that there is a language to switch to.
    Global<Localization>().AddEntries("xx", "table", {{"key", "text"}});
    const Ref<ApplicationGameStateData> state = Load(Wire::Map({{"language", Wire::Text("xx")}}));
    EXPECT_EQ(Global<Settings>().GetString("game-locale"), "xx");
    // The setting is written during the load itself; the selected locale is checked only after
    // stepping.
    Step(2);
    EXPECT_EQ(Global<Localization>().SelectedLocale(), "xx");
}

} // namespace

} // namespace Quill::FW2
