#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Timeline/TimelinePlayer.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Input/Haptics.h"
#include "Engine/Input/InputFeed.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/InLevel/Settings/HapticFeedbackController.h"
#include "FW2/Core/InLevel/Settings/HapticInputTriggers.h"
#include "FW2/Core/InLevel/Settings/HapticsSetting.h"
#include "FW2/Core/InLevel/Settings/PointerHelpers.h"
#include "FW2/Core/InLevel/Settings/SettingsResponders.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIResolver.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Touch/Drag/DragAndDropProcessor.h"
#include "Vellum/Core/Touch/Place/SelectAndPlaceProcessor.h"
#include "Vellum/Core/Touch/Tap/TapProcessor.h"

namespace Quill::Testing {

namespace {

/// Writes down what the responders report, in words.
class SettingsProbe final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SettingsProbe>& type) {
        using Self = SettingsProbe;
        type.Method<&Self::Note>("Note")
            .Method<&Self::Music>("Music")
            .Method<&Self::MusicVolume>("MusicVolume")
            .Method<&Self::Effects>("Effects")
            .Method<&Self::EffectsVolume>("EffectsVolume")
            .Method<&Self::Voices>("Voices")
            .Method<&Self::VoicesVolume>("VoicesVolume");
    }

    void Note(const std::string& text) { _notes.push_back(text); }
    void Music(bool isOn) { Flag("music", isOn); }
    void MusicVolume(int volume) { Number("music", volume); }
    void Effects(bool isOn) { Flag("effects", isOn); }
    void EffectsVolume(int volume) { Number("effects", volume); }
    void Voices(bool isOn) { Flag("voices", isOn); }
    void VoicesVolume(int volume) { Number("voices", volume); }
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    void Flag(const std::string& what, bool isOn) { _notes.push_back(what + (isOn ? " on" : " off")); }
    void Number(const std::string& what, int number) { _notes.push_back(what + " " + std::to_string(number)); }

    std::vector<std::string> _notes;
};
QUILL_REGISTER(SettingsProbe, BaseBehaviour);

/// A potion that belongs to no catalog.
class CratePotion final : public Vellum::ItemBehaviour {
public:
    Ref<IItemDefinition> Definition() const override { return nullptr; }
    void SetDefinition(const Ref<IItemDefinition>& /*definition*/) override {}
};
QUILL_REGISTER(CratePotion, Vellum::ItemBehaviour);

using Constants::ControlScheme;
using Constants::ItemHandlingMode;
using testing::ElementsAre;

/// The game's own settings, with what the device's vibration motor is asked to do.
class SettingsTest : public GameTest {
protected:
    void Open(const std::string& objects) {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, objects);
        Step();
        Global<Haptics>().Played().Subscribe(this, [this](const Vibration& vibration) { played.push_back(vibration); });
    }

    static Ref<ApplicationGameStateData> State() { return ApplicationManager::Instance()->GameStateData(); }

    std::vector<Vibration> played;
};

TEST_F(SettingsTest, VibrationFollowsTheSettingAndAButtonWaitingForItsClickToResolveBuzzesOnce) {
    Open(R"({
      "/Settings": {"ApplicationGameStateDataHapticsPropertyChangedResponder": {
                      "onHapticsToggled": "/Device:SetHapticsEnabledState"}},
      "/Device": {"GlobalHapticsController": {}},
      "/Switch": {"ModifyHapticsStateSetting": {}},
      "/Buzz": {"HapticSource": {"fallbackPreset": "LightImpact"},
                "HapticFeedbackController": {"useHapticSource": true, "hapticSource": "."}},
      "/Resolver": {"UIResolver": {}},
      "/Screen": {"Canvas": {}, "GraphicRaycaster": {},
        "/Serve": {"anchor": "center", "size": [200, 100], "GraphicRaycastTarget": {}, "Button": {},
                   "UIButton": {"onClick": {"isResolvable": true, "resolvers": ["/Resolver"]}},
                   "TriggerHapticsOnUIButtonInput": {"hapticFeedbackController": "/Buzz", "uiButton": "."}}}})");
    State()->SetHapticsEnabled(true);
    Global<Haptics>().SetEnabled(false);
    Find<ApplicationGameStateDataHapticsPropertyChangedResponder>("Settings")->OnApplicationManagerInitialized(nullptr);
    EXPECT_TRUE(Global<Haptics>().IsEnabled()) << "The setting is reported at start.";

    Ref<UIButtonClickEvent> click;
    Find<UIButton>("Serve")->OnClickAsObservable().Subscribe(
        this, [&click](const Ref<UIButtonClickEvent>& clicked) { click = clicked; });
    Hand(*this).Tap("Serve").Tap("Serve").Tap("Serve");
    ASSERT_EQ(played.size(), 1u) << "Once until the click is resolved.";
    EXPECT_EQ(played[0].preset, HapticPreset::LightImpact);
    click->ResolveAll();
    Hand(*this).Tap("Serve");
    EXPECT_EQ(played.size(), 2u);
    click->ResolveAll();

    const Handle<ModifyHapticsStateSetting> setting = Find<ModifyHapticsStateSetting>("Switch");
    setting->ToggleState(false);
    EXPECT_FALSE(State()->HapticsEnabled());
    EXPECT_FALSE(setting->GetValue());
    EXPECT_FALSE(Global<Haptics>().IsEnabled()) << "The change reaches the device.";
    Hand(*this).Tap("Serve");
    Find<HapticFeedbackController>("Buzz")->PlayHapticsConstant(1.0f, 0.5f, 0.2f);
    EXPECT_EQ(played.size(), 2u) << "Nothing plays while vibration is off.";

    setting->ToggleState(true);
    Find<HapticFeedbackController>("Buzz")->PlayHapticsConstant(1.0f, 0.5f, 0.2f);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[2],
              (Vibration{.preset = HapticPreset::None, .amplitude = 1.0f, .frequency = 0.5f, .duration = 0.2f}));
}

TEST_F(SettingsTest, TheGamesSettingsReachTheSoundEngineAndTheVibrationMotorFromTheStart) {
    BootGame();
    EXPECT_FLOAT_EQ(Global<SoundEngine>().GetParameter({"MusicVolume"}), 100.0f);
    EXPECT_EQ(Global<SoundEngine>().GetState("Music"), "On");
    State()->BGM()->SetVolume(40.5f);
    State()->SFX()->SetEnabled(false);
    State()->SetHapticsEnabled(false);
    EXPECT_FLOAT_EQ(Global<SoundEngine>().GetParameter({"MusicVolume"}), 40.0f);
    EXPECT_EQ(Global<SoundEngine>().GetState("Sfx"), "Off");
    EXPECT_FALSE(Global<Haptics>().IsEnabled());

    // The next start reads the settings back from the device.
    ApplicationManager::Instance()->SaveGameStateData();
    Restart();
    BootGame();
    EXPECT_FLOAT_EQ(Global<SoundEngine>().GetParameter({"MusicVolume"}), 40.0f);
    EXPECT_FALSE(Global<Haptics>().IsEnabled());
}

TEST_F(SettingsTest, APlayOnceControllerWaitsToBeReArmedAndPresetsChangeOnlyASourceInUse) {
    Open(R"({
      "/Once": {"HapticSource": {"fallbackPreset": "Success"},
                "HapticFeedbackController": {"useHapticSource": true, "hapticSource": ".", "playOnceOnly": true}},
      "/Player": {"HapticSource": {"fallbackPreset": "Success"},
                  "FeedbackPlayer": {"effects": [{"$type": "HapticEffect", "preset": "HeavyImpact"}]},
                  "HapticFeedbackController": {"hapticSource": ".", "hapticFeedbackPlayer": "."}}})");
    Global<Haptics>().SetEnabled(true);
    const Handle<HapticFeedbackController> once = Find<HapticFeedbackController>("Once");
    once->PlayHaptics();
    once->PlayHaptics();
    EXPECT_FALSE(once->IsPlayable());
    once->TogglePlayableState(true);
    once->SetHapticPresetWarning();
    once->PlayHaptics();
    once->SetHapticPreset(9);
    EXPECT_TRUE(TookError("no haptic preset has the index 9"));

    const Handle<HapticFeedbackController> player = Find<HapticFeedbackController>("Player");
    player->SetHapticPresetFailure();
    EXPECT_EQ(Find<HapticSource>("Player")->FallbackPreset(), HapticPreset::Success) << "Its source is not in use.";
    player->PlayHaptics();
    StepSeconds(0.1f);
    std::vector<HapticPreset> presets;
    for (const Vibration& vibration : played) {
        presets.push_back(vibration.preset);
    }
    EXPECT_THAT(presets, ElementsAre(HapticPreset::Success, HapticPreset::Warning, HapticPreset::HeavyImpact));
}

TEST_F(SettingsTest, ACrateBuzzesWhenItsTapEndsAndWhenItIsPickedUpAndLetGo) {
    AddFile("templates/Crate.json", R"({"BoxCollider2D": {},
      "TouchableBehaviour": {"colliders2D": ["."], "responders": [{"$type": "TapResponder"}]},
      "TappableBehaviour": {"touchReceiver": "."}})");
    AddFile("templates/Box.json", R"({"BoxCollider2D": {},
      "TouchableBehaviour": {"colliders2D": ["."], "responders": [{"$type": "DragResponder"}]},
      "/Body": {"BoxCollider2D": {"enabled": false},
                "DraggableBehaviour": {"touchReceiver": "..", "dropZoneRaycaster": {"collider": "."}}}})");
    LoadScene(R"({
      "/Camera": {"position": [0, 0, -10], "Camera": {"main": true}},
      "/Crate": {"template": "@templates/Crate", "position": [-2, 0],
                 "TriggerHapticsOnTappableBehaviourInput": {"triggerOnInteraction": "OnTapEnd",
                                                            "hapticFeedbackController": "/TapBuzz", "tappable": "."}},
      "/Box": {"template": "@templates/Box", "position": [2, 0],
               "TriggerHapticsOnDraggableBehaviourInput": {"hapticFeedbackController": "/HoldBuzz", "draggable": "Body"},
               "TriggerHapticsOnDraggableBehaviourInput#2": {"triggerOnInteraction": "OnDragRelease",
                                                             "hapticFeedbackController": "/DropBuzz",
                                                             "draggable": "Body"}},
      "/TapBuzz": {"HapticSource": {"fallbackPreset": "Selection"},
                   "HapticFeedbackController": {"useHapticSource": true, "hapticSource": "."}},
      "/HoldBuzz": {"HapticSource": {"fallbackPreset": "LightImpact"},
                    "HapticFeedbackController": {"useHapticSource": true, "hapticSource": "."}},
      "/DropBuzz": {"HapticSource": {"fallbackPreset": "HeavyImpact"},
                    "HapticFeedbackController": {"useHapticSource": true, "hapticSource": "."}},
      "/Input": {"InputController": {"touchProcessors": [
        {"$type": "TapProcessor", "tapTiming": "OnEnd", "raycaster": {"$type": "TouchableRaycaster2D"}},
        {"$type": "DragAndDropProcessor", "raycaster": {"$type": "TouchableRaycaster2D"}}]}}})");
    Step();
    std::vector<HapticPreset> presets;
    Global<Haptics>().Played().Subscribe(
        this, [&presets](const Vibration& vibration) { presets.push_back(vibration.preset); });
    Hand(*this).Tap("Crate");
    EXPECT_THAT(presets, ElementsAre(HapticPreset::Selection));
    Hand(*this).Drag("Box", Vec2(20.0f, 20.0f));
    EXPECT_THAT(presets, ElementsAre(HapticPreset::Selection, HapticPreset::LightImpact, HapticPreset::HeavyImpact));
}

TEST_F(SettingsTest, APotionOnTheFloorBuzzesWhenTappedButItsPictureInAnOrderNever) {
    AddFile("templates/Potion.json", R"({"BoxCollider2D": {}, "CratePotion": {},
      "TouchableBehaviour": {"colliders2D": ["."], "responders": [{"$type": "TapResponder"}]},
      "TappableBehaviour": {"touchReceiver": "."}})");
    LoadScene(R"({
      "/Camera": {"position": [0, 0, -10], "Camera": {"main": true}},
      "/Potion": {"template": "@templates/Potion"},
      "/Look": {"ItemView": {}, "TriggerHapticsOnGameplayItemViewInteraction": {"hapticFeedbackController": "/Buzz",
                                                                               "itemView": "."}},
      "/InOrder": {"active": false, "ItemView": {},
                   "TriggerHapticsOnGameplayItemViewInteraction": {"hapticFeedbackController": "/Buzz",
                                                                   "itemView": "."}},
      "/Entry": {"OrderItemView": {}},
      "/Buzz": {"HapticSource": {"fallbackPreset": "Selection"},
                "HapticFeedbackController": {"useHapticSource": true, "hapticSource": "."}},
      "/Input": {"InputController": {"touchProcessors": [
        {"$type": "TapProcessor", "tapTiming": "OnEnd", "raycaster": {"$type": "TouchableRaycaster2D"}}]}}})");
    const Handle<IItem> potion = Find<CratePotion>("Potion");
    Find<ItemView>("Look")->OnInstantiate(potion);
    const Handle<ItemView> inOrder = Find<ItemView>("InOrder");
    inOrder->SetOrderItemView(Find<OrderItemView>("Entry"));
    inOrder->OnInstantiate(potion);
    inOrder->GetObject()->SetActive(true);
    Step();
    int played = 0;
    Global<Haptics>().Played().Subscribe(this, [&played](const Vibration&) { ++played; });
    Hand(*this).Tap("Potion");
    EXPECT_EQ(played, 1);
}

TEST_F(SettingsTest, ATimedOutToolBuzzesWhenItsCountdownRunsOut) {
    LoadScene(R"({
      "/Ruin": {"ToolTimer": {"timer": {"duration": 1, "completion": "Stop"}},
                "TriggerHapticsOnToolRuinationComplete": {"hapticFeedbackController": "/Buzz", "timer": "."}},
      "/Unwired": {"TriggerHapticsOnToolRuinationComplete": {"timer": "/Ruin"}},
      "/Buzz": {"HapticSource": {"fallbackPreset": "Warning"},
                "HapticFeedbackController": {"useHapticSource": true, "hapticSource": "."}}})");
    int played = 0;
    Global<Haptics>().Played().Subscribe(this, [&played](const Vibration&) { ++played; });
    Find<ToolTimer>("Ruin")->Show();
    Step(4, 0.2f);
    EXPECT_EQ(played, 0);
    Step(2, 0.2f);
    EXPECT_EQ(played, 1) << "Once, and not through the trigger that has no controller.";
}

TEST_F(SettingsTest, TheAudioResponderReportsEachChannelAtStartAndThenOnlyWhatChanged) {
    BootGame();
    State()->BGM()->SetVolume(55.9f);
    State()->SFX()->SetEnabled(false);
    LoadGameScene(GameScene::VenueGameplay, R"json({
      "/Audio": {"ApplicationGameStateDataAudioPropertyChangedResponder": {
        "onAudioPropertyChanged": "/Probe:Note('changed')",
        "onBGMToggled": "/Probe:Music", "onBGMVolumeChanged": "/Probe:MusicVolume",
        "onSFXToggled": "/Probe:Effects", "onSFXVolumeChanged": "/Probe:EffectsVolume",
        "onVOToggled": "/Probe:Voices", "onVOVolumeChanged": "/Probe:VoicesVolume"}},
      "/Probe": {"SettingsProbe": {}}})json");
    Step();
    const Handle<SettingsProbe> probe = Find<SettingsProbe>("Probe");
    EXPECT_TRUE(probe->TakeNotes().empty()) << "Observing, with no change, reports nothing.";

    Find<ApplicationGameStateDataAudioPropertyChangedResponder>("Audio")->OnApplicationManagerInitialized(nullptr);
    EXPECT_THAT(probe->TakeNotes(),
                ElementsAre("music on", "music 55", "effects off", "effects 100", "voices on", "voices 100"));
    State()->VO()->SetVolume(20.0f);
    State()->SetLanguage("fr");
    EXPECT_THAT(probe->TakeNotes(), ElementsAre("changed", "voices on", "voices 20"));
}

TEST_F(SettingsTest, TheControlSchemeSwitchesTheTouchProcessorsAndFollowsASaveThatReplacesTheFirst) {
    BootGame();
    LoadGameScene(GameScene::VenueGameplay, R"({
      "/Input": {"PlayerInputController": {"touchProcessors": [{"$type": "TapProcessor"},
                                                               {"$type": "DragAndDropProcessor"},
                                                               {"$type": "SelectAndPlaceProcessor"}]},
                 "ConfigureTouchProcessorsOnControlSchemeChanged": {}}})");
    Step();
    const Handle<PlayerInputController> input = Find<PlayerInputController>("Input");
    const auto switches = [&] {
        Handle<TapProcessor> tap;
        Handle<DragAndDropProcessor> drag;
        Handle<SelectAndPlaceProcessor> place;
        input->TryGetProcessor(tap);
        input->TryGetProcessor(drag);
        input->TryGetProcessor(place);
        return std::vector<bool>{tap->IsEnabled(), drag->IsEnabled(), place->IsEnabled()};
    };
    EXPECT_THAT(switches(), ElementsAre(true, true, false)) << "A new game taps and drags.";

    Save()->Preferences()->SetControlScheme(ControlScheme::Casual);
    EXPECT_THAT(switches(), ElementsAre(true, false, false)) << "The casual scheme only taps.";
    Save()->Preferences()->SetItemHandling(ItemHandlingMode::SelectAndPlace);
    EXPECT_THAT(switches(), ElementsAre(true, false, false)) << "whatever the way of handling items";
    Save()->Preferences()->SetControlScheme(ControlScheme::Classic);
    EXPECT_THAT(switches(), ElementsAre(true, false, true));

    // A save that replaces the one in use, as the cloud's copy does, brings its own preferences.
    const Ref<IPlayerSaveData> first = Save();
    const Ref<IPlayerSaveData> replacement = Await(PlayerDataController::GetInstance()->CreateNewPlayerSaveData());
    PlayerDataController::GetInstance()->OverwritePlayerSaveData(replacement, true);
    EXPECT_THAT(switches(), ElementsAre(true, true, false));
    first->Preferences()->SetControlScheme(ControlScheme::Casual);
    EXPECT_THAT(switches(), ElementsAre(true, true, false)) << "The old record is no longer followed.";

    const Handle<ConfigureTouchProcessorsOnControlSchemeChanged> configure =
        Find<ConfigureTouchProcessorsOnControlSchemeChanged>("Input");
    // Toggling a drag needs a mouse.
    InputFeed::SetMousePresent(true);
    Step();
    configure->SetControlScheme(ControlSchemePreset::ToggleAndDrop);
    Handle<DragAndDropProcessor> drag;
    input->TryGetProcessor(drag);
    EXPECT_THAT(switches(), ElementsAre(true, true, false));
    EXPECT_TRUE(drag->ToggleTouch());
    configure->SetControlScheme(ControlSchemePreset::DragAndDrop);
    EXPECT_FALSE(drag->ToggleTouch());
    EXPECT_THROW(configure->SetControlScheme(static_cast<ControlSchemePreset>(7)), OutOfRangeError);
    EXPECT_THROW(configure->SetControlScheme(ControlScheme::Classic, static_cast<ItemHandlingMode>(5)),
                 OutOfRangeError);
}

TEST_F(SettingsTest, AFollowerKeepsUnderTheMouseOnlyWhileOneIsThere) {
    LoadScene(R"({"/Shadow": {"MouseFollower": {"offset": [5, -5, 0], "followOnlyIfMousePresent": true}}})");
    const Handle<MouseFollower> shadow = Find<MouseFollower>("Shadow");
    const Handle<Transform> transform = Find("Shadow")->GetTransform();
    shadow->StartFollowing();
    InputFeed::MoveMouse({100, 200});
    Step();
    EXPECT_EQ(transform->Position(), Vec3(0.0f)) << "No mouse had been seen when it was asked to follow.";

    shadow->StartFollowing();
    shadow->StartFollowing();
    InputFeed::MoveMouse({300, 50});
    Step();
    EXPECT_EQ(transform->Position(), Vec3(305, 45, 0));
    shadow->StopFollowing();
    InputFeed::MoveMouse({10, 10});
    Step();
    EXPECT_EQ(transform->Position(), Vec3(305, 45, 0));
}

TEST_F(SettingsTest, EachTapSkipsTheCutsceneToItsNextSkipMarkerOnce) {
    LoadScene(R"({
      "/Cutscene": {"TimelinePlayer": {"playOnEnable": true, "timeline": {"$type": "Timeline", "duration": 20,
                      "markers": [{"$type": "TimelineSkipMarker", "time": 12}, {"$type": "SignalMarker", "time": 8},
                                  {"$type": "TimelineSkipMarker", "time": 5}]}},
                    "TimelineSkipController": {"timelinePlayer": "."}}})");
    Step();
    const Handle<TimelinePlayer> player = Find<TimelinePlayer>("Cutscene");
    EXPECT_THAT(Find<TimelineSkipController>("Cutscene")->SkipTimes(), ElementsAre(5.0, 12.0));
    Hand(*this).Tap(Vec2(10.0f, 10.0f));
    EXPECT_NEAR(player->Time(), 5.0, 0.1);
    Hand(*this).Tap(Vec2(10.0f, 10.0f));
    EXPECT_NEAR(player->Time(), 12.0, 0.1);
    Hand(*this).Tap(Vec2(10.0f, 10.0f));
    EXPECT_LT(player->Time(), 12.5) << "Taps after the last marker do nothing.";
}

/// The sample level's pause button, with vibration as the settings have it.
class HapticsInPlayTest : public HudFixture<EngineTest> {
protected:
    void Tap(const std::string& path) {
        ASSERT_TRUE(StepUntil([this] { return !Find<FeedbackPlayer>("HUD/Top")->IsPlaying(); }));
        Hand(*this).Tap(path);
        Step();
    }
};

TEST_F(HapticsInPlayTest, ThePauseButtonBuzzesOnlyWhileTheSettingIsOn) {
    // The second variant, whose timeline has no lesson to hide the pause button.
    Open("l01", "v2");
    int played = 0;
    Global<Haptics>().Played().Subscribe(this, [&played](const Vibration&) { ++played; });
    Tap("PauseButton");
    ASSERT_TRUE(gameplay->Paused());
    EXPECT_EQ(played, 1);
    Tap("Pause/Window/Resume");

    ApplicationManager::Instance()->GameStateData()->SetHapticsEnabled(false);
    Tap("PauseButton");
    EXPECT_TRUE(gameplay->Paused());
    EXPECT_EQ(played, 1);
}

} // namespace

} // namespace Quill::Testing
