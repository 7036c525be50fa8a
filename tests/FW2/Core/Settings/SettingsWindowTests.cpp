/*
 * Tests the settings window's labels, system texts, links, exits and reset, first on a small scene
 * written here and then on the screens the game ships. The fixture presents the small window and
 * initializes it with options that name where it was opened from, and that source decides which
 * layout is filled. Values the window reads, such as preferences, the clock and the last save, are
 * therefore set before Open. The later tests load the real settings screen or the hub and work it
 * by taps, since they check how the scenes fit together.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Device/AudioSettingsData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Settings/SettingsWindowController.h"
#include "FW2/Core/Widgets/Popups/ActionPopup.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalUrlOpener.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <algorithm>

namespace Quill::Testing {

namespace {

/// The window with its texts, its two pairs of labels and a mark for each event, presented on a screen.
constexpr const char* SettingsWindowScene = R"json({
  "/Events": {"EventSystem": {}},
  "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {},
    "/Window": {"anchor": "fill", "Canvas": {"overrideSorting": true, "order": 10}, "UICanvasView": {},
      "SettingsWindowController": {
        "rootView": ".", "resetWarning": "@templates/widgets/ActionPopup",
        "playerIDText": "Id", "gameVersionText": "Version", "lastSaveText": "Saved",
        "controlSchemeLocalizeEvent": "Scheme", "controlSchemeGameplayLocalizeEvent": "GameScheme",
        "itemCreationLocalizeEvent": "Creation", "itemCreationGameplayLocalizeEvent": "GameCreation",
        "onGameplaySettings": "Marks/Gameplay:SetActive(true)", "onTitleSettings": "Marks/Title:SetActive(true)",
        "onClassicControlScheme": "Marks/Classic:SetActive(true)",
        "onCasualControlScheme": "Marks/Casual:SetActive(true)",
        "linkFailureText": "LinkFailure", "onLinkFailed": "Version:SetActive(false)"},
      "/Id": {"Text": {"text": "-"}}, "/Version": {"Text": {}}, "/Saved": {"Text": {"text": "never"}},
      "/LinkFailure": {"active": false, "Text": {}, "LocalizedText": "settings.link.failed"},
      "/Scheme": {"Text": {}, "LocalizedText": {}}, "/GameScheme": {"Text": {}, "LocalizedText": {}},
      "/Creation": {"Text": {}, "LocalizedText": {}}, "/GameCreation": {"Text": {}, "LocalizedText": {}},
      "/Marks": {"/Gameplay": {"active": false}, "/Title": {"active": false}, "/Classic": {"active": false},
                 "/Casual": {"active": false}},
      "/Reset": {"anchor": "center", "size": [200, 100], "Image": {}, "Button": {},
                 "UIButton": {"onClick": {"isResolvable": true, "resolvers": ["/Screen/Window"],
                                          "event": "/Screen/Window:OnResetClick"}}}}}})json";

class SettingsWindowTest : public WithGame<EngineTest> {
protected:
    void SetUp() override { BootGame(); }

    // The order matters: the scene is loaded, the window is presented on its screen, and then the
    // options are applied. The options object is kept in _options, where a test can read what the
    // window wrote into it on leaving.
    void Open(SettingsSource source) {
        LoadGameScene(GameScene::Settings, SettingsWindowScene);
        Step();
        Find<UICanvasView>("Screen")->Present(Find<UICanvasView>("Window"));
        Step();
        _options = New<SettingsSceneOptions>();
        _options->SetSource(source);
        Window()->InitializeWithOptions(_options);
    }

    Handle<SettingsWindowController> Window() const { return Find<SettingsWindowController>("Window"); }
    std::string TextOf(std::string_view path) const { return Find<Text>(path)->GetText(); }
    // Reads the key instead of the translated text, so the expectations do not depend on wording.
    // A label that was never given a key reads as "".
    std::string KeyOf(std::string_view path) const { return Find<LocalizedText>(path)->StringReference().Key(); }
    // The marks start inactive and the scene's events only switch them on, so a mark tells that
    // its event was raised since the scene was loaded.
    bool IsMarked(std::string_view mark) const {
        return Find(std::string("Marks/") + std::string(mark))->IsActiveSelf();
    }

    // A click that is still unresolved, with the window as its one resolver. The button it names
    // does not matter to the handlers under test, so Reset serves for back and close too.
    Ref<UIButtonClickEvent> HeldClick() const {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(Find<UIButton>("Reset"));
        click->SetResolvers({Window()});
        return click;
    }

    static Ref<ApplicationGameStateData> State() {
        Handle<ApplicationManager> manager;
        ApplicationManager::TryGetRegisteredInstance(manager);
        return manager->GameStateData();
    }

    // Looks at the direct children of the window and gives null until the warning is there, so it
    // can be polled from StepUntil.
    Handle<ActionPopup> WarningOnWindow() const {
        for (const Handle<SceneObject>& child : Find("Window")->Children()) {
            if (const Handle<ActionPopup> popup = child->GetComponent<ActionPopup>()) {
                return popup;
            }
        }
        return nullptr;
    }

    // Answers false for an object that is missing as well as for a hidden one, so it can be asked
    // frame after frame about a scene that is still loading. An active object under an inactive
    // parent does not count as shown.
    static bool IsShown(std::string_view path) {
        const Handle<SceneObject> found = Global<SceneManager>().FindObject(path, Inactive::Skip);
        return found && found->IsActiveInHierarchy();
    }

    Ref<SettingsSceneOptions> _options;
};

/// Steps a test's frames a second each, whatever length its hand asks for.
class RoundLongFrames final : public FrameStepper {
public:
    // Keeps a reference to the test, so the stepper must not outlive it.
    explicit RoundLongFrames(EngineTest& test) : _test(test) {}
    void StepFrames(int frames, float /*secondsEach*/, StepInput /*input*/) override { _test.Step(frames, 1.0f); }

private:
    EngineTest& _test;
};

TEST_F(SettingsWindowTest, OpenedFromALevelTheInLevelLabelsShowTheChoicesAndTheSystemTextsWait) {
    // Both choices are made before Open, which is when the labels and the scheme's event take them
    // up.
    Save()->Preferences()->SetControlScheme(Constants::ControlScheme::Classic);
    Save()->Preferences()->SetItemCreation(Constants::ItemCreationMode::OneAtATime);
    Open(SettingsSource::Game);
    EXPECT_TRUE(IsMarked("Gameplay"));
    EXPECT_FALSE(IsMarked("Title"));
    EXPECT_TRUE(IsMarked("Classic"));
    EXPECT_FALSE(IsMarked("Casual"));
    EXPECT_EQ(KeyOf("GameScheme"), "label.settings.controlscheme.classic");
    EXPECT_EQ(KeyOf("GameCreation"), "label.settings.oneatatime.name");
    EXPECT_EQ(KeyOf("Scheme"), "") << "the title's layout is left alone";
    EXPECT_EQ(TextOf("Id"), "-") << "opening from a level fills no system text";
    EXPECT_EQ(TextOf("Saved"), "never");
}

TEST_F(SettingsWindowTest, OpenedFromNowhereInParticularItFillsTheSystemTexts) {
    Save()->Preferences()->SetControlScheme(Constants::ControlScheme::Casual);
    Open(SettingsSource::Unspecified);
    EXPECT_EQ(TextOf("Id"), Save()->PlayerId());
    EXPECT_EQ(TextOf("Version"), "1.0.0 b1");
    // One version everywhere: the one that the program's --version gives, and the one that a save is stamped with.
    EXPECT_EQ(Global<BuildInfo>().version, "1.0.0");
    EXPECT_EQ(Save()->ApplicationVersion(), Global<BuildInfo>().version) << "the save's app_ver";
    EXPECT_EQ(KeyOf("Scheme"), "label.settings.controlscheme.casual");
    // No item creation was chosen in this test, so the label shows what a new save starts with.
    EXPECT_EQ(KeyOf("Creation"), "label.settings.spread.name");
    EXPECT_TRUE(IsMarked("Casual"));
}

TEST_F(SettingsWindowTest, TheLastSaveFallsOnTheLocalDayBehindUtc) {
    Global<WallClock>().Fix(DateTime(2030, 3, 5, 3, 0, 0, DateTimeKind::Utc));
    // Ten hours behind 03:00 UTC on 5 March is 17:00 on 4 March, so an offset that is left out or
    // added the wrong way shows up in the day as well as in the hour.
    Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(-10));
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    // Read back as a later sitting finds it.
    Await(PlayerDataController::GetInstance()->SetActiveSlotAsync(PlayerDataController::GetInstance()->ActiveSlot()));
    Open(SettingsSource::Unspecified);
    // Sixteen characters reach to the minutes, which leaves the seconds out of the comparison.
    EXPECT_EQ(TextOf("Saved").substr(0, 16), "03/04/2030 17:00");
}

TEST_F(SettingsWindowTest, TheLastSaveIsWrittenAsThePlayersLanguageWritesADate) {
    // The day is 30, which cannot be a month, so day and month in the wrong order cannot pass
    // unnoticed. The hour 14 shows that the text uses a 24-hour clock.
    Global<WallClock>().Fix(DateTime(2030, 12, 30, 14, 5, 9, DateTimeKind::Utc));
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const std::pair<const char*, const char*> cases[] = {{"en", "12/30/2030 14:05:09"}, {"fr", "30/12/2030 14:05:09"}};
    Open(SettingsSource::Unspecified);
    for (const auto& [locale, shown] : cases) {
        Global<Localization>().SelectLocale(locale);
        // Selecting a locale is followed by an explicit rewrite of the text, so the window stays
        // open through both cases.
        Window()->UpdateSystemBodyText();
        EXPECT_EQ(TextOf("Saved"), shown) << locale;
    }
}

TEST_F(SettingsWindowTest, ASaveMadeAfterTheClockWasPutRightShowsWhenItWasMadeRatherThanItsStamp) {
    // The first save is made while the clock runs ahead, on 7 March. The clock is then set back to
    // 4 March at 10:00 for the second save, so that save is the later one although its time is the
    // earlier.
    Global<WallClock>().Fix(DateTime(2030, 3, 7, 9, 0, 0, DateTimeKind::Utc));
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    Global<WallClock>().Fix(DateTime(2030, 3, 4, 10, 0, 0, DateTimeKind::Utc));
    GameSessionUtility::GetPlayerSaveData().Cast<PlayerSaveData>()->SetLevel(3);
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    // Half an hour passes before the window opens, which tells the time of the save, 10:00, from
    // the time of looking, 10:30.
    Global<WallClock>().Skip(TimeSpan::FromMinutes(30));
    Open(SettingsSource::Unspecified);
    EXPECT_EQ(TextOf("Saved").substr(0, 16), "03/04/2030 10:00") << "never in the future";
}

TEST_F(SettingsWindowTest, TheVersionTextTakesTheLastVersionAndBuildLinesWithDefaultsForMissingOnes) {
    // The last line for a key wins, so 1.0 followed by 1.1 gives 1.1, and the ARCADE_VERSION line
    // between them is passed over. A missing version becomes 0.00.00 and a missing build becomes
    // 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GLOBAL_VERSION=1.4.2\nBUILD_NUMBER=311\n", "1.4.2 b311"},
        {"BUILD_NUMBER=57\n", "0.00.00 b57"},
        {"", "0.00.00 b0"},
        {"GLOBAL_VERSION=1.0\nARCADE_VERSION=9.9\nGLOBAL_VERSION=1.1\n", "1.1 b0"},
    };
    Open(SettingsSource::Title);
    for (const auto& [file, shown] : cases) {
        // The new text takes the place of the one before it under the same path, and SetGameInfo
        // reads it afresh, so the window need not be opened again for each case.
        Global<AssetStore>().Add("resources/app_version.txt", New<TextAsset>(file));
        Window()->SetGameInfo();
        EXPECT_EQ(TextOf("Version"), shown) << file;
    }
}

TEST_F(SettingsWindowTest, TheFeedbackMailNamesTheVersionOfTheConfiguredEdition) {
    // The test brings its own opener and provides it before Open, so the list of opened links
    // starts empty and can be compared whole.
    const auto opener = New<Platform::LocalUrlOpener>();
    ProvidePort<IUrlOpener>(opener);
    Open(SettingsSource::Title);
    // Added after the window has opened, so the 1.2 in the mail's subject shows that the version
    // is looked up at the click. The ARCADE_VERSION of 3.4 must not appear.
    Global<AssetStore>().Add("resources/app_version.txt", New<TextAsset>("GLOBAL_VERSION=1.2\nARCADE_VERSION=3.4\n"));
    Window()->OnFeedbackClick();
    Window()->OnPrivacyPolicyClick();
    EXPECT_EQ(opener->OpenedUrls(),
              (std::vector<std::string>{"mailto:feedback@fizzwick.example?subject=Fizzwick%202%20feedback%20(1.2)",
                                        "https://fizzwick.example/privacy"}));
}

TEST_F(SettingsWindowTest, ALinkThatCannotBeOpenedIsToldInOneLineWithItsAddressInTheVersionsPlace) {
    const auto opener = New<Platform::LocalUrlOpener>();
    ProvidePort<IUrlOpener>(opener);
    Open(SettingsSource::Title);
    // A link that opens comes first, while both the failure line and the version are still as the
    // scene made them.
    Window()->OnHelpCenterClick();
    EXPECT_FALSE(Find("LinkFailure")->IsActiveSelf()) << "a link that opens says nothing";
    EXPECT_TRUE(Find("Version")->IsActiveSelf());

    opener->SetCannotOpen(true);
    // Handlers paired with the address each must show, called through member pointers so that the
    // five links share one set of checks.
    const std::pair<void (SettingsWindowController::*)(), std::string> cases[] = {
        {&SettingsWindowController::OnHowToPlayClick, "https://fizzwick.example/how-to-play"},
        {&SettingsWindowController::OnHelpCenterClick, "https://fizzwick.example/help"},
        {&SettingsWindowController::OnReportABugClick, "https://fizzwick.example/bugs"},
        {&SettingsWindowController::OnPrivacyPolicyClick, "https://fizzwick.example/privacy"},
        // Where no mail program takes the mail, the player can still write to the address.
        {&SettingsWindowController::OnFeedbackClick, "feedback@fizzwick.example"},
    };
    for (const auto& [click, address] : cases) {
        ((*Window()).*click)();
        EXPECT_TRUE(Find("LinkFailure")->IsActiveSelf()) << address;
        // The line is the localized sentence with the address filled in. For the feedback mail
        // that is the bare address, without the mailto scheme or the subject.
        EXPECT_EQ(TextOf("LinkFailure"), "This link cannot be opened here: " + address);
        EXPECT_FALSE(Find("Version")->IsActiveSelf()) << address;
    }
}

TEST_F(SettingsWindowTest, TheMailSubjectIsEscapedAsAWebFormWithSpacesAsPercentTwenty) {
    // A space becomes %20, so a real plus sign must be escaped to %2b to stay distinct. Hex digits
    // are in lower case, and a character outside ASCII is escaped byte by byte in UTF-8: é is the
    // two bytes c3 and a9.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Shop issue 1.2", "Shop%20issue%201.2"}, {"a+b@c", "a%2bb%40c"}, {"(x)*-_.~", "(x)*-_.~"},
        {"q?&=/#", "q%3f%26%3d%2f%23"},           {"é", "%c3%a9"},
    };
    for (const auto& [subject, sent] : cases) {
        EXPECT_EQ(SettingsWindowController::MyEscapeURL(subject), sent) << subject;
    }
}

TEST_F(SettingsWindowTest, BackKeepsThePauseAndWritesNothingWhileCloseResumesAndWritesOnlyTheDevicesState) {
    Open(SettingsSource::Game);
    // Saving on exit is switched on before either way out is tried, so the difference between back
    // and close does not come from this flag.
    Window()->SaveGameDataOnExit(true);
    // Leaves an unsaved change in the device's state, whose dirty flag then tells whether leaving
    // the window wrote it.
    State()->SetLanguage("fr");
    const Ref<UIButtonClickEvent> back = HeldClick();
    Window()->OnBackButtonPressed(back);
    ASSERT_TRUE(StepUntil([&] { return back->IsResolved(); }));
    EXPECT_FALSE(_options->DismissOnClose());
    EXPECT_TRUE(State()->IsDirty()) << "back writes nothing";

    // The window is presented once more for the second way out. Back has to be tried first,
    // because close sets DismissOnClose on the same options object and clears the dirty flag.
    Find<UICanvasView>("Screen")->Present(Find<UICanvasView>("Window"));
    Step();
    const Ref<UIButtonClickEvent> close = HeldClick();
    Window()->OnCloseButtonPressed(close);
    ASSERT_TRUE(StepUntil([&] { return close->IsResolved(); }));
    EXPECT_TRUE(_options->DismissOnClose());
    EXPECT_FALSE(State()->IsDirty()) << "close wrote the device's state";
}

TEST_F(SettingsWindowTest, AClickThatNeedsNothingIsNeitherResolvedNorFollowed) {
    Open(SettingsSource::Title);
    const Ref<UIButtonClickEvent> click = HeldClick();
    // Resolved before the window receives it, so the routine has nothing to wait for and must not
    // run its follow-up either.
    click->ResolveAll();
    bool followed = false;
    Window()->GetUIButtonClickEvent(click);
    Window()->StartRoutine(Window()->ResolveAfterOneFrame([&followed] { followed = true; }));
    Step(2);
    EXPECT_FALSE(followed);

    const Ref<UIButtonClickEvent> held = HeldClick();
    // The routine works on the click handed over last, so this call has to come before
    // ResolveAfterOneFrame is started.
    Window()->GetUIButtonClickEvent(held);
    Window()->StartRoutine(Window()->ResolveAfterOneFrame([&followed] { followed = true; }));
    EXPECT_FALSE(held->IsResolved()) << "not before the next frame";
    Step(2);
    EXPECT_TRUE(held->IsResolved());
    EXPECT_TRUE(followed);
}

TEST_F(SettingsWindowTest, TheResetWarningReleasesTheButtonAndOnlyItsSecondButtonResets) {
    Open(SettingsSource::Title);
    // A known id lets the test recognise a reset, because the new game arrives with an id of its
    // own.
    Save()->SetPlayerId("before");
    Hand(*this).Tap("Window/Reset");
    Handle<ActionPopup> popup;
    ASSERT_TRUE(StepUntil([&] {
        // Looked up anew in each frame, because the warning is not there yet when the tap ends.
        // The wait also covers the button, which must take clicks again while the warning is up.
        popup = WarningOnWindow();
        return popup && Find<UIButton>("Reset")->IsInteractable();
    })) << "the warning is up and the button released";
    // 10 is the sorting order that the scene gives the window's own canvas.
    EXPECT_GT(popup->GetCanvas()->SortingOrder(), 10) << "drawn over the window";

    // The handlers are called directly with no click event, so the popup must cope with having
    // nothing to resolve.
    popup->OnAction1(nullptr);
    Step(2);
    EXPECT_EQ(Save()->PlayerId(), "before") << "the first button does nothing";
    popup->OnAction2(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Save()->PlayerId() != "before"; })) << "a new game took the slot";
}

TEST_F(SettingsWindowTest, TheScreensVolumesAreHeardAtOnceAndItsLevelLayoutHidesTheSystemPart) {
    const Ref<SettingsSceneOptions> options = New<SettingsSceneOptions>();
    options->SetSource(SettingsSource::Game);
    // Loads the game's own settings screen instead of the small scene above. The options travel as
    // a scene parameter here, so the screen initializes itself and Open is not used.
    const Handle<GameSceneInstance> settings =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::Settings, GameSceneLoadMode::Additive,
                            {{std::string(SettingsSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    ASSERT_TRUE(StepUntil([&] { return settings->IsInitialized(); }));
    Step();
    EXPECT_FALSE(Find("Screen/Panel/System")->IsActiveSelf());
    EXPECT_FALSE(Find("Screen/Panel/Choices/Language")->IsActiveSelf());

    Hand(*this).Tap("Screen/Panel/Audio/Music/Minus");
    Step(2);
    Hand(*this).Tap("Screen/Panel/Audio/Voice/Minus");
    Step(2);
    // One tap on Minus leaves each volume at 99, and the engine already has the value while the
    // screen is still open.
    EXPECT_FLOAT_EQ(Global<SoundEngine>().GetParameter({"MusicVolume"}), 99.0f);
    EXPECT_FLOAT_EQ(Global<SoundEngine>().GetParameter({"VoiceVolume"}), 99.0f);
    EXPECT_EQ(State()->VO()->Volume(), 99.0f);
    Hand(*this).Tap("Screen/Panel/Audio/Sound/Toggle");
    Step(2);
    EXPECT_EQ(Global<SoundEngine>().GetState("Sfx"), "Off");
}

TEST_F(SettingsWindowTest, TheResetWarningIsDrawnAsTheScreensOtherWindowsAreWithItsNameOverTheQuestion) {
    const Ref<SettingsSceneOptions> options = New<SettingsSceneOptions>();
    options->SetSource(SettingsSource::Title);
    const Handle<GameSceneInstance> settings =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::Settings, GameSceneLoadMode::Additive,
                            {{std::string(SettingsSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    ASSERT_TRUE(StepUntil([&] { return settings->IsInitialized(); }));
    Step();
    Hand(*this).Tap("Screen/Panel/System/Links/Reset");
    // On the shipped screen the warning becomes a child of Screen, so WarningOnWindow, which
    // searches the small scene's Window, does not apply.
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<Handle<SceneObject>> children = Find("Screen")->Children();
        return std::ranges::any_of(
            children, [](const Handle<SceneObject>& child) { return child->GetComponent<ActionPopup>() != nullptr; });
    }));

    // The warning's pictures are compared with the screen's own instead of with named assets, so
    // new art passes as long as both take it up.
    const auto sprite = [&](const std::string& path) { return Find<Image>(path)->Sprite(); };
    EXPECT_EQ(sprite("ResetWarning(Clone)/Panel"), sprite("Screen/Panel"));
    EXPECT_EQ(Find<Image>("ResetWarning(Clone)/Dim")->Color(), Find<Image>("Screen/Dim")->Color());
    for (const char* button : {"Action1", "Action2", "Close"}) {
        EXPECT_EQ(sprite(std::string("ResetWarning(Clone)/Panel/") + button), sprite("Screen/Panel/System/Links/Reset"))
            << button;
    }
    const Handle<Text> title = Find<Text>("ResetWarning(Clone)/Panel/Title");
    EXPECT_EQ(title->GetText(), "Reset");
    EXPECT_EQ(title->FontSize(), 58);
}

TEST_F(SettingsWindowTest, AResetFromTheHubLeavesTheTitleAloneAndTheNewGamesCalendarForItsOwnHub) {
    // Takes the old game past its first session and today's login calendar before the hub opens,
    // so that a calendar seen later would belong to the new game.
    PassFirstSession();
    PassTodaysLoginCalendar();
    const Handle<GameSceneInstance> hub =
        GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive)->Owner();
    ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); })) << "The hub did not load.";
    Step(2);
    Hand(*this).Tap("Hub/View/Buttons/Settings");
    ASSERT_TRUE(StepUntil([] { return IsShown("Screen/Panel/System/Links/Reset"); }));
    Step(30);
    Hand(*this).Tap("Screen/Panel/System/Links/Reset");
    ASSERT_TRUE(StepUntil([] { return IsShown("ResetWarning(Clone)/Panel/Action2"); }));
    Step(30);
    // Read before the reset, because afterwards Save gives the new game.
    const std::string oldGame = Save()->PlayerId();

    // Each frame as long as a round of the hub's trigger refresher, so that a round comes in the frames in which the
    // hub would still run on the new game before the title replaces it.
    RoundLongFrames rounds(*this);
    // The hand steps through the adapter, so the frames of the tap itself also last one second
    // each.
    Hand(rounds).Tap("ResetWarning(Clone)/Panel/Action2");
    // Stops in the first frame that shows the title and gives up after 20. The FrameSeconds passed
    // below has no effect, because the adapter replaces it with one second.
    for (int frame = 0; frame < 20 && !IsShown("Title/Play"); ++frame) {
        rounds.StepFrames(1, FrameSeconds, StepInput::None);
    }
    ASSERT_TRUE(IsShown("Title/Play")) << "the reset ends on the title";
    ASSERT_NE(Save()->PlayerId(), oldGame) << "with a new game in the slot";
    // Sixty more frames give a login popup the chance to appear over the title, so that its
    // absence means something.
    Step(60);
    EXPECT_FALSE(IsShown("DailyLoginPopup(Clone)")) << "the title alone";
    // A new save may have no such trigger yet, or have one that was never refreshed. Either proves
    // that the old hub did not spend the new game's first login.
    const Ref<ITriggerData> login = Save()->Triggers()->GetTrigger("daily_login");
    EXPECT_TRUE(!login || login->LastRefreshUTC() == DateTime::MinValue())
        << "the new game's first day is still to come, in its own hub once its first session lets it";
}

} // namespace

} // namespace Quill::Testing
