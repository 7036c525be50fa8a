/*
 * Exercises the language window from its spawn to a confirmed choice, and the reload of the root
 * screen that follows a change of language. The language stands in three places that the tests
 * compare: the application's game state, the stored locale setting and the localization tables. A
 * pick moves just the check mark, while a confirm writes the three places. Most tests hand the
 * window click events built by the fixture, so they can also see whether the window resolves them.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/PointerEventData.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Scenes/LanguageWindowSpawnHandler.h"
#include "FW2/Core/Settings/LanguageSelectionView.h"
#include "FW2/Support/GameTest.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Testing {

namespace {

/// A window of two languages, each button with its check mark.
constexpr const char* LanguageWindow = R"json({
  "Canvas": {}, "LanguageSelectionView": {"buttonList": ["English", "French"]},
  "/English": {"Button": {}, "UIButton": {}, "LanguageButton": {"languageCode": "en", "checkmarkObject": "Check"}, "/Check": {}},
  "/French": {"Button": {}, "UIButton": {}, "LanguageButton": {"languageCode": "fr", "checkmarkObject": "Check"}, "/Check": {}},
  "/Confirm": {"UIButton": {}}})json";
constexpr const char* LanguageScene = R"json({
  "/Languages": {"LanguageWindowSpawnHandler": {"template": "@templates/test/Languages", "spawnParent": "."}}})json";

class LanguageSelectionTest : public WithGame<EngineTest> {
protected:
    void SetUp() override {
        // The window goes into the asset store before the scene whose handler names it as its
        // template is loaded.
        Global<AssetStore>().AddFile("templates/test/Languages.json", LanguageWindow);
        BootGame();
        Global<Localization>().AddEntries("fr", "localized_strings", {{"label.yes", "Oui"}});
        LoadGameScene(GameScene::Settings, LanguageScene);
    }

    Handle<LanguageSelectionView> Spawn() {
        const Handle<LanguageWindowSpawnHandler> handler = Find<LanguageWindowSpawnHandler>("Languages");
        // The spawn is asynchronous and must have finished before InstantiatedObject is read on
        // the next line.
        Await(handler->SpawnLanguageSelector());
        return handler->InstantiatedObject()->GetComponent<LanguageSelectionView>();
    }

    // Builds the event by hand with the window as its one resolver, so that IsResolved tells
    // whether the window has let go of the click.
    Ref<UIButtonClickEvent> Click(const Handle<LanguageSelectionView>& window, std::string_view button) const {
        const Ref<UIButtonClickEvent> click =
            New<UIButtonClickEvent>(window->GetObject()->FindChild(button)->GetComponent<UIButton>());
        click->SetResolvers({window});
        return click;
    }

    // Names the languages whose mark is on, in a fixed order, so one comparison also proves the
    // other mark is off: "French" for one, "English French" if both were on, and "" for none.
    static std::string Checked(const Handle<LanguageSelectionView>& window) {
        std::string checked;
        for (const std::string_view language : {"English", "French"}) {
            if (window->GetObject()->FindChild(std::string(language) + "/Check")->IsActiveSelf()) {
                checked += std::string(checked.empty() ? "" : " ") + std::string(language);
            }
        }
        return checked;
    }

    // Needs a booted game, since the manager is used without a test for null.
    static Ref<ApplicationGameStateData> State() {
        Handle<ApplicationManager> manager;
        ApplicationManager::TryGetRegisteredInstance(manager);
        return manager->GameStateData();
    }
};

TEST_F(LanguageSelectionTest, TheStoredLanguageIsCheckedAndAPickMovesTheMarkWithoutChangingTheGame) {
    // Stored before the spawn, because the window takes its first mark from the state as it opens.
    State()->SetLanguage("fr");
    const Handle<LanguageSelectionView> window = Spawn();
    EXPECT_EQ(Checked(window), "French");
    const Ref<UIButtonClickEvent> pick = Click(window, "English");
    window->OnLanguageButtonClick(pick);
    EXPECT_EQ(Checked(window), "English");
    // Writing the state alone did not move the tables: they stand at "en" while the state says
    // "fr", and the pick brings neither into line with the other.
    EXPECT_EQ(Global<Localization>().SelectedLocale(), "en");
    EXPECT_EQ(State()->Language(), "fr");
    Step(2);
    EXPECT_TRUE(pick->IsResolved());
}

TEST_F(LanguageSelectionTest, ConfirmingStoresTheLanguageInTheStateTheSettingAndTheTables) {
    const Handle<LanguageSelectionView> window = Spawn();
    window->OnLanguageButtonClick(Click(window, "French"));
    window->SetPlayerLanguageCode(Click(window, "Confirm"));
    EXPECT_EQ(State()->Language(), "fr");
    EXPECT_EQ(Global<Settings>().GetString(Localization::LocaleSettingKey), "fr");
    EXPECT_EQ(Global<Localization>().SelectedLocale(), "fr");

    int changes = 0;
    const Subscription counting = State()->PropertyChanged().Subscribe(
        window, [&changes](const Handle<Object>&, const std::string&) { ++changes; });
    // Blanked so that the second confirm has something to restore. The state already holds "fr"
    // and raises no change, yet the setting must come back.
    Global<Settings>().SetString(Localization::LocaleSettingKey, "");
    window->SetPlayerLanguageCode(Click(window, "Confirm"));
    EXPECT_EQ(changes, 0) << "the same language is no change of the state";
    EXPECT_EQ(Global<Settings>().GetString(Localization::LocaleSettingKey), "fr") << "but it is stored again";
}

TEST_F(LanguageSelectionTest, ConfirmingWithoutAChoiceLeavesTheLanguageAndTheSettingAsTheyAre) {
    // The tables and the setting are put on French while the state keeps its empty language, so
    // the mark can come only from the game's selected locale. Confirming must not turn that
    // fallback into a stored choice.
    Global<Localization>().SelectLocale("fr");
    Global<Settings>().SetString(Localization::LocaleSettingKey, "fr");
    const Handle<LanguageSelectionView> window = Spawn();
    EXPECT_EQ(Checked(window), "French") << "a new player who has chosen no language sees the game's own marked";
    const Ref<UIButtonClickEvent> confirm = Click(window, "Confirm");
    window->SetPlayerLanguageCode(confirm);
    EXPECT_EQ(State()->Language(), "");
    EXPECT_EQ(Global<Settings>().GetString(Localization::LocaleSettingKey), "fr");
    EXPECT_EQ(Global<Localization>().SelectedLocale(), "fr");
    EXPECT_THAT(Warnings(), testing::IsEmpty());
    Step(2);
    EXPECT_TRUE(confirm->IsResolved());
}

TEST_F(LanguageSelectionTest, OpeningTheWindowAgainSubscribesNoButtonTwice) {
    const Handle<LanguageSelectionView> window = Spawn();
    // A second initialization of a window that has already been spawned, as if it were opened
    // again.
    window->Initialize(nullptr);
    int picks = 0;
    const Handle<UIButton> french = window->GetObject()->FindChild("French")->GetComponent<UIButton>();
    const Subscription counting = french->OnClickAsObservable().Subscribe(window, [&picks](const auto&) { ++picks; });
    // Starting from English makes the French mark below the work of the click.
    window->SetCurrentLanguageCode("en");
    // Goes in through the button's own pointer handler instead of calling the window, so the mark
    // moves only if the window is still subscribed to the button.
    french->OnPointerClick(*New<PointerEventData>());
    EXPECT_EQ(Checked(window), "French");
    EXPECT_EQ(picks, 1);
}

TEST_F(LanguageSelectionTest, AChangeOfLanguageReloadsTheRootScreenOnceHoweverOftenTheWindowOpened) {
    AddGameScene(GameScene::Overworld, R"({"/Controller": {"OverworldSceneController": {
        "gameSceneKey": "Overworld", "initializationSequence": ["OnObjectsLoaded"]}}})");
    const Ref<OverworldSceneOptions> options = New<OverworldSceneOptions>();
    const Handle<GameSceneInstance> map =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::Overworld, GameSceneLoadMode::Additive,
                            {{std::string(OverworldSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    ASSERT_TRUE(StepUntil([&] { return map->IsInitialized(); }));
    // One window is opened and destroyed before a second one opens. If a listener for the language
    // were left behind by each opening, the single change below would start two reloads.
    Destroy(Spawn()->GetObject());
    Step();
    Spawn();
    Global<Localization>().SelectLocale("fr");
    EXPECT_EQ(GameSceneManager::Instance()->GetLoadingGameSceneInstances(GameScene::QuickLoader).size(), 1u)
        << "one reload for one change";
    std::vector<Handle<GameSceneInstance>> reloads;
    // Keeps the list from the first frame in which the map is loading again, so that the new
    // instance can still be examined and awaited afterwards.
    ASSERT_TRUE(StepUntil([&] {
        reloads = GameSceneManager::Instance()->GetLoadingGameSceneInstances(GameScene::Overworld);
        return !reloads.empty();
    }));
    EXPECT_EQ(reloads.size(), 1u);
    Ref<OverworldSceneOptions> passed;
    EXPECT_TRUE(reloads.front()->TryGetParameter(std::string(OverworldSceneOptions::ParamKey), passed));
    EXPECT_EQ(passed, options) << "the map's own options object";
    ASSERT_TRUE(StepUntil([&] { return reloads.front()->IsInitialized(); }));
}

} // namespace

} // namespace Quill::Testing
