/*
 * Checks the windows in which a player chooses a control scheme or an item creation mode. A spawn
 * handler builds the window from a template in the asset store, the window writes a choice into
 * the saved preferences at once, and closing it can raise the handler's close event and refresh
 * the settings label. The fixture starts from the casual scheme, so choosing 1, classic, is a
 * change and choosing 0 takes it back. Notes from the windows and the scene share one transcript,
 * which shows what fired and in what order.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Settings/ChoiceWindowSpawnHandlers.h"
#include "FW2/Core/Settings/PreferenceChoiceView.h"
#include "FW2/Core/Settings/SettingsNotes.h"
#include "FW2/Core/Settings/SettingsWindowController.h"
#include "FW2/Support/GameTest.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

/// The two windows, which write what they show, and the settings that spawn them.
constexpr const char* ControlSchemeWindow = R"json({
  "Canvas": {}, "SettingsNotes": {},
  "ControlSchemeView": {"onCasualSelected": ".:Note('casual')", "onClassicSelected": ".:Note('classic')"},
  "/Close": {"UIButton": {}}})json";
// This window has no recorder or choice events, so what its test reads comes from the handler that
// spawned it.
constexpr const char* AlwaysReportingControlSchemeWindow = R"json({
  "Canvas": {}, "ControlSchemeView": {"alwaysTriggerOnCloseEvent": true}, "/Close": {"UIButton": {}}})json";
constexpr const char* ItemCreationWindow = R"json({
  "Canvas": {}, "SettingsNotes": {},
  "ItemCreationView": {"onSpreadSelected": ".:Note('spread')", "onOneAtATimeSelected": ".:Note('one at a time')"},
  "/Close": {"UIButton": {}}})json";
// The handlers differ in what they lack: Migration has no settings root to refresh, and the
// uiResolver of NoResolver names a component that resolves no clicks.
constexpr const char* ChoiceScene = R"json({
  "/Notes": {"SettingsNotes": {}},
  "/Settings": {"SettingsWindowController": {"controlSchemeLocalizeEvent": "Scheme",
                                             "onClassicControlScheme": "/Notes:Note('shows classic')",
                                             "onCasualControlScheme": "/Notes:Note('shows casual')"},
    "/Scheme": {"Text": {}, "LocalizedText": {}},
    "/Schemes": {"ControlSchemeWindowSpawnHandler": {
      "template": "@templates/test/ControlScheme", "settingsRootController": "..", "uiResolver": "..:SettingsWindowController",
      "spawnParent": "..", "onControlSchemeWindowClose": "/Notes:Note('window closed')"}},
    "/Creation": {"ItemCreationWindowSpawnHandler": {
      "template": "@templates/test/ItemCreation", "settingsRootController": "..", "spawnParent": ".."}}},
  "/Migration": {"ControlSchemeWindowSpawnHandler": {
      "template": "@templates/test/AlwaysControlScheme", "uiResolver": "/Settings:SettingsWindowController", "spawnParent": ".",
      "onControlSchemeWindowClose": "/Notes:Note('migration goes on')"}},
  "/NoResolver": {"ControlSchemeWindowSpawnHandler": {"template": "@templates/test/ControlScheme",
                                                      "uiResolver": "/Notes:SettingsNotes", "spawnParent": "."}}})json";

class ChoiceWindowTest : public WithGame<EngineTest> {
protected:
    void SetUp() override {
        // The scene names these templates without the .json ending; they are registered before it
        // loads, so its references can be met.
        Global<AssetStore>().AddFile("templates/test/ControlScheme.json", ControlSchemeWindow);
        Global<AssetStore>().AddFile("templates/test/AlwaysControlScheme.json", AlwaysReportingControlSchemeWindow);
        Global<AssetStore>().AddFile("templates/test/ItemCreation.json", ItemCreationWindow);
        BootGame();
        // Sets the starting scheme before any window opens, because a change is judged against it.
        Save()->Preferences()->SetControlScheme(Constants::ControlScheme::Casual);
        LoadGameScene(GameScene::Settings, ChoiceScene);
        Step();
        Find<SettingsWindowController>("Settings")->InitializeWithOptions(New<SettingsSceneOptions>());
        SettingsNotes::Take();
    }

    // Runs the given spawn method on the handler at the path, waits for its task and returns the
    // view, or null if nothing was spawned. The member pointer lets one helper serve both kinds of
    // handler.
    template <class View, class Handler>
    Handle<View> Spawn(std::string_view handlerPath, Task<> (Handler::*spawn)()) {
        const Handle<Handler> handler = Find<Handler>(handlerPath);
        Await(((*handler).*spawn)());
        return handler->InstantiatedObject() ? handler->InstantiatedObject()->template GetComponent<View>() : nullptr;
    }

    /// Closes it as its close button would, once the frame has passed.
    template <class View>
    void Close(const Handle<View>& view) {
        const Ref<UIButtonClickEvent> click =
            New<UIButtonClickEvent>(view->GetObject()->FindChild("Close")->template GetComponent<UIButton>());
        // The window's own view is among the resolvers, next to the settings, so the click is held
        // when the closing begins.
        click->SetResolvers({Find<SettingsWindowController>("Settings"), view});
        view->ResolveClicksOnClose(click);
        ASSERT_TRUE(StepUntil([&] { return click->IsResolved(); }));
        // One more step lets the removal of the window take effect, after which the handle tests
        // as false.
        Step();
        EXPECT_FALSE(view) << "the window has gone";
    }
};

TEST_F(ChoiceWindowTest, AChangedSchemeIsWrittenAtOnceAndTheSettingsShowItWhenTheWindowCloses) {
    const Handle<ControlSchemeView> window =
        Spawn<ControlSchemeView>("Schemes", &ControlSchemeWindowSpawnHandler::SpawnControlScheme);
    ASSERT_TRUE(window);
    // On opening, the window announces the scheme that is already saved.
    EXPECT_EQ(SettingsNotes::Take(), "casual");
    window->OnControlSchemeChange(1);
    EXPECT_EQ(Save()->Preferences()->ControlScheme(), Constants::ControlScheme::Classic);
    window->OnControlSchemeChange(2);
    EXPECT_EQ(SettingsNotes::Take(), "classic") << "2 is no scheme";
    Close(window);
    // The close event comes before the refresh of the settings, and the notes keep that order.
    EXPECT_EQ(SettingsNotes::Take(), "window closed shows classic");
    EXPECT_EQ(Find<LocalizedText>("Scheme")->StringReference().Key(), "label.settings.controlscheme.classic");
}

TEST_F(ChoiceWindowTest, ChoosingAndTakingBackCountsAsNoChangeUnlessTheWindowAlwaysReports) {
    const Handle<ControlSchemeView> window =
        Spawn<ControlSchemeView>("Schemes", &ControlSchemeWindowSpawnHandler::SpawnControlScheme);
    window->OnControlSchemeChange(1);
    // Going from 0 to 1 and back ends at the scheme the window opened with. What counts is that
    // the two ends are equal, not how many choices were made between them.
    window->OnControlSchemeChange(0);
    SettingsNotes::Take();
    Close(window);
    EXPECT_EQ(SettingsNotes::Take(), "") << "no close event, and the label is not refreshed";

    const Handle<ControlSchemeView> always =
        Spawn<ControlSchemeView>("Migration", &ControlSchemeWindowSpawnHandler::SpawnControlScheme);
    SettingsNotes::Take();
    // No choice was made in this window, yet it reports its closing because its template sets
    // alwaysTriggerOnCloseEvent.
    Close(always);
    EXPECT_EQ(SettingsNotes::Take(), "migration goes on") << "without settings to refresh";
}

TEST_F(ChoiceWindowTest, AResolverThatResolvesNothingSpawnsNoWindow) {
    // With no usable resolver the handler is left without an instantiated object, which Spawn
    // turns into null.
    EXPECT_FALSE((Spawn<ControlSchemeView>("NoResolver", &ControlSchemeWindowSpawnHandler::SpawnControlScheme)));
}

TEST_F(ChoiceWindowTest, TheItemCreationWindowReportsOnlyAChangedMode) {
    const Handle<ItemCreationView> window =
        Spawn<ItemCreationView>("Creation", &ItemCreationWindowSpawnHandler::SpawnItemCreation);
    EXPECT_EQ(SettingsNotes::Take(), "spread");
    window->OnItemCreationChange(1);
    // The mode is in the preferences before the window closes, as with the schemes.
    EXPECT_EQ(Save()->Preferences()->ItemCreation(), Constants::ItemCreationMode::OneAtATime);
    Close(window);
    // This handler has no close event wired in the scene, so the one note left is that of the
    // choice itself.
    EXPECT_EQ(SettingsNotes::Take(), "one at a time");
}

} // namespace

} // namespace Quill::Testing
