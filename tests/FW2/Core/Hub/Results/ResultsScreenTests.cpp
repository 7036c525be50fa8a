/*
 * Runs the sample game's whole results screen over a real level, from the session's outcome to the
 * player's exit. A test first shapes the session with earnings, fame, proficiency, fail flags or
 * saved coins, then OpenResults loads the scene additively with that session in its options. The
 * checks follow what appears: panels, cards, counters, tooltips, the workers' windows and the
 * advertisement's bonus. Earnings must be in place before the screen opens, because they decide
 * between the win and the lose panel. On a win, many tests wait for Continue before they measure
 * or tap.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Net/IAdMediationSdk.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Ads/AdPresenter.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Hub/Results/ResultsItemListView.h"
#include "FW2/Core/Hub/Results/ResultsRootView.h"
#include "FW2/Core/Hub/Results/ResultsSceneController.h"
#include "FW2/Core/Hub/Results/ResultsWinUIView.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalAdMediationSdk.h"
#include "Support/Placement.h"
#include "Support/Visibility.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

#include <algorithm>
#include <set>

namespace Quill::FW2 {

namespace {

/// The sample game's results screen over its first level, opened as the level's end opens it.
class ResultsScreenTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        const auto [level, variant] = Level();
        ASSERT_TRUE(OpenSampleLevel(level, variant)->IsInitialized());
        _gameplay = Find<VenueGameplayController>("Gameplay");
        _session = _gameplay->LevelDirector()->RootSession();
    }

    // A fixture that needs another level or variant overrides this. SetUp asks for it before any
    // test body runs, so a test can't change the level afterwards.
    virtual std::pair<std::string, std::string> Level() const { return {"l01", "v1"}; }

    /// A level that has earned `coins` in payments: 12 or more wins the first variant.
    void Earn(int coins) { _session->Progress()->Earnings()->AddPaymentsCollected(static_cast<float>(coins)); }

    /// Opens the screen with the level's outcome first among its options, as a present does.
    void OpenResults(const Ref<LevelUpUISceneOptions>& levelUps = nullptr) {
        _options = New<ResultsOptions>(Ref<LevelSession>(_session.Get()));
        _options->SetLevelUpUIOptions(levelUps);
        GameSceneParameters parameters;
        parameters.emplace_back(UISceneParameter::Options, UIOptions{AnyValue(Ref<ResultsOptions>(_options))});
        _results = GameSceneManager::Instance()
                       ->LoadGameScene(GameScene::Results, GameSceneLoadMode::Additive, std::move(parameters))
                       ->Owner();
        // The scene is initialized before its panels and cards have appeared, so a test still has
        // to wait for the object it checks. A failed assertion here leaves only this helper, and
        // the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return _results->IsInitialized(); }));
    }

    /// The cards' object names, in the row's order.
    std::vector<std::string> CardNames() {
        // A card is listed as soon as it is a child of the row, even while its face is still
        // hidden or has no width. Tests that care about what the player sees have to check the
        // face as well.
        std::vector<std::string> names;
        for (const Handle<SceneObject>& card : Find<ResultsItemListView>("Root/Cards")->GetObject()->Children()) {
            names.push_back(card->Name());
        }
        return names;
    }

    // Gives the player the worker, puts her in slot 0 and makes the sample chapter the last
    // visited one. Tests call this before OpenResults, since the row's delay and the workers'
    // panel depend on who is equipped.
    static void EquipEmber() {
        Testing::AcquireSampleWorker("ember");
        ChapterSave()->Loadout()->EquipWorker("ember", 0);
        GameSessionUtility::SetLastVisitedSeasonChapter(Testing::SampleSeasonKey, "c01");
    }

    static Platform::LocalAdMediationSdk& Ads() {
        // The cast to the local service gives tests what the port alone is not asked for here:
        // choosing a load's outcome, ending a show and counting the shows.
        return *FindPort<IAdMediationSdk>().Cast<Platform::LocalAdMediationSdk>();
    }

    // A missing object counts as not shown, so a wait can poll a path before the screen has
    // created it. An object that is active itself doesn't count while one of its parents is
    // inactive.
    bool IsShown(std::string_view path) {
        const Handle<SceneObject> object = Global<SceneManager>().FindObject(path);
        return object && object->IsActiveInHierarchy();
    }

    Handle<VenueGameplayController> _gameplay;
    Handle<LevelSession> _session;
    Ref<ResultsOptions> _options;
    Handle<GameSceneInstance> _results;
};

TEST_F(ResultsScreenTest, VeskaStandsClearOfTheVideosBonusAndOfContinue) {
    Earn(40);
    OpenResults();
    // The rectangles are measured only once Continue has come, when the figure and both buttons
    // are on the screen.
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    const Rect veska = Testing::WorldRectOf(Find("Figures/Veska(Clone)"));
    for (const char* button : {"WinPanel(Clone)/Buttons/Bonus", "WinPanel(Clone)/Buttons/Continue"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(veska.Overlaps(Testing::WorldRectOf(Find(button))))
            << "her flask is not drawn over the button's words";
    }
}

TEST_F(ResultsScreenTest, TheVideosOfferReadsOnOneLineAboveItsCountInEitherLanguage) {
    Earn(40);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    const Handle<Text> offer = Find<Text>("WinPanel(Clone)/Buttons/Bonus/Label");
    for (const char* locale : {"en", "fr"}) {
        Global<Localization>().SelectLocale(locale);
        Step();
        // Glyphs of one line share a pen height, so the set holds one entry for each line. A
        // wrapped label would give 2 or more, and a label without glyphs would give 0 and fail as
        // well.
        std::set<float> lines;
        for (const PlacedGlyph& glyph : offer->Glyphs()) {
            lines.insert(glyph.pen.y);
        }
        EXPECT_EQ(lines.size(), 1u) << locale << ": \"" << offer->GetText() << "\"";
    }
}

TEST_F(ResultsScreenTest, AWinShowsItsPiecesAndCardsAndClosesOnlyAfterTheOutro) {
    Earn(40);
    // The fame is what adds the FameCard at the end of the row; the variant's own rewards and the
    // coins make up the other three cards.
    _session->Progress()->AddFame(4.0f);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("Cards/CoinCard(Clone)"); }));
    EXPECT_TRUE(IsShown("Figures/Stars(Clone)"));
    EXPECT_TRUE(IsShown("Figures/Veska(Clone)"));
    EXPECT_TRUE(IsShown("Panels/WinPanel(Clone)"));
    // Inactive objects are included in the search, so this shows that no lose panel exists at all,
    // not just that it is hidden.
    EXPECT_FALSE(Global<SceneManager>().FindObject("Panels/LosePanel(Clone)", Inactive::Include));

    // The first variant gives coins, a key and experience: the coin card comes after the key, before the experience.
    ASSERT_TRUE(StepUntil([&] { return CardNames().size() == 4; }));
    EXPECT_EQ(CardNames(),
              (std::vector<std::string>{"KeyCard(Clone)", "CoinCard(Clone)", "RewardCard(Clone)", "FameCard(Clone)"}));
    EXPECT_EQ(Find<Text>("KeyCard(Clone)/Face/Amount")->GetText(), "1");
    EXPECT_EQ(Find<Text>("RewardCard(Clone)/Face/Amount")->GetText(), "30");
    EXPECT_EQ(Find<Text>("FameCard(Clone)/Face/Amount")->GetText(), "4");
    EXPECT_EQ(Find<Text>("WinPanel(Clone)/Title/Level")->GetText(), "1-0") << "the level's number and stars";
    EXPECT_EQ(Find<Text>("WinPanel(Clone)/Figures/Patrons/Count")->GetText(), "0/0");

    // The cards come, the coin card adds the payments to the variant's 10 coins, and then Continue comes.
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    EXPECT_EQ(Find<Text>("CoinCard(Clone)/Face/Amount")->GetText(), "50");
    EXPECT_TRUE(_results->IsInitialized());

    Find<UIButton>("WinPanel(Clone)/Buttons/Continue")->Click();
    StepSeconds(0.5f);
    EXPECT_TRUE(Testing::IsHiddenItself("WinPanel(Clone)/Buttons"));
    EXPECT_TRUE(_results->IsInitialized()) << "the screen waits for the cards to fly";
    // The scene instance may be destroyed between two polls, so a dead handle counts as closed
    // too. Testing it first also keeps LoadState from being asked of an instance that is gone.
    ASSERT_TRUE(StepUntil([&] { return !_results || _results->LoadState() == GameSceneLoadState::Unloaded; }, 600));
}

// Continue ends the results, whose video and "?" only offer and tell beside it: the back key and Enter press it alike.
TEST_F(ResultsScreenTest, TheBackKeyPressesContinueAsATapDoes) {
    Earn(40);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    StepSeconds(0.5f);
    InputFeed::PressKey(Key::Back);
    StepSeconds(0.5f);
    EXPECT_TRUE(Testing::IsHiddenItself("WinPanel(Clone)/Buttons")) << "the cards fly, as after a tap on Continue";
    EXPECT_EQ(Ads().ShowCount(), 0) << "no video for the back key";
}

// A player reads the row as it comes: the cards come one after another in the row's order, and none is seen before
// its turn, nor goes again before Continue.
TEST_F(ResultsScreenTest, AWinsCardsComeOneAfterAnotherAndNoneIsSeenBeforeItsTurn) {
    Earn(40);
    _session->Progress()->AddFame(4.0f);
    OpenResults();
    // A card counts as seen only if its face is active and wider than one unit, because an active
    // face can still be scaled down to almost nothing.
    const auto seen = [this] {
        std::vector<std::string> names;
        for (const std::string& card : CardNames()) {
            const Handle<SceneObject> face = Global<SceneManager>().FindObject("Cards/" + card + "/Face");
            if (face && face->IsActiveInHierarchy() && Testing::WorldRectOf(face).Width() > 1.0f) {
                names.push_back(card);
            }
        }
        return names;
    };
    std::vector<std::string> before;
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::vector<std::string> now = seen();
            const std::vector<std::string> row = CardNames();
            // What is seen has to be a leading part of the row: KeyCard and CoinCard together are
            // right, CoinCard alone is not. The three-iterator form of std::equal needs a row at
            // least as long as the seen list, which holds because seen filters the same row.
            EXPECT_TRUE(std::equal(now.begin(), now.end(), row.begin()))
                << "seen " << Join(", ", now) << " of the row " << Join(", ", row);
            // The order alone wouldn't catch a card that goes away from the end of the seen part,
            // so the number seen may not fall between two frames.
            EXPECT_GE(now.size(), before.size()) << "seen " << Join(", ", before) << ", then only " << Join(", ", now);
            before = now;
            // A failed expectation ends the wait as well; otherwise the same failure could be
            // reported again on every further frame.
            return IsShown("WinPanel(Clone)/Buttons/Continue") || HasFailure();
        },
        1200));
    EXPECT_EQ(before.size(), 4u) << "every card is seen by the time Continue comes";
}

// A worker who joins with the win is shown over the results once the player has seen the whole row, though the coin
// card, counting payments alone, has finished its sum before the cards after it have come.
TEST_F(ResultsScreenTest, AWorkerWhoJoinsComesOverTheResultsOnceEveryCardHasCome) {
    Testing::AcquireSampleWorker("tansy");
    Earn(40);
    _session->Progress()->AddFame(4.0f);
    const Ref<LevelUpUISceneOptions> levelUps = New<LevelUpUISceneOptions>();
    // Acquiring Tansy only puts her among the player's workers. The unlock entry in the level-up
    // options is what makes her window part of this screen.
    levelUps->SetWorkerUnlocks({{.worker = Config()->Content()->Workers()->GetWorker("tansy")}});
    OpenResults(levelUps);
    const auto shownCards = [this] {
        size_t shown = 0;
        for (const std::string& card : CardNames()) {
            const Handle<SceneObject> face = Global<SceneManager>().FindObject("Cards/" + card + "/Face");
            // The conditional operator binds more loosely than the comparison and the &&, so a
            // card adds 1 if it has a face wider than one unit and 0 otherwise.
            shown += face && Testing::WorldRectOf(face).Width() > 1.0f ? 1 : 0;
        }
        return shown;
    };
    ASSERT_TRUE(StepUntil([&] { return IsShown("Screen/Worker/Panel/Continue"); }, 1200));
    EXPECT_EQ(CardNames().size(), 4u);
    EXPECT_EQ(shownCards(), 4u) << "the worker's window came before the row was whole";
    EXPECT_EQ(Find<Text>("CoinCard(Clone)/Face/Amount")->GetText(), "50") << "the coins are counted";
}

TEST_F(ResultsScreenTest, TheStarsAndTheCoinCardExplainThemselvesAFrameAfterATap) {
    Earn(40);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    for (const std::string path : {"WinPanel(Clone)/Buttons/Star", "CoinCard(Clone)/Face"}) {
        const Handle<TooltipSource> tooltip = Find<TooltipSource>(path);
        Find<UIButton>(path)->Click();
        // Checked without a step in between, so a tip that opened inside the tap itself would fail
        // here.
        EXPECT_FALSE(tooltip->IsPresentingTooltip()) << path;
        Step(2);
        EXPECT_TRUE(tooltip->IsPresentingTooltip()) << path;
    }
}

TEST_F(ResultsScreenTest, TheStarsTipOpensOnTheScreenWithItsTextWrappedInsideItsBubble) {
    // Covers a portrait and a landscape screen. The session is shared by both passes and payments
    // add up, so the second pass opens with 80 earned, which is a win like the first pass's 40.
    for (const auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        Screen::SetSize(width, height);
        Earn(40);
        OpenResults();
        ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
        Find<UIButton>("WinPanel(Clone)/Buttons/Star")->Click();
        StepSeconds(0.5f);
        const Rect screen{{0.0f, 0.0f}, Screen::Size()};
        const Rect bubble = Testing::WorldRectOf(Find("Buttons/Star/Tooltip"));
        const Handle<Text> text = Find<Text>("Buttons/Star/Tooltip/Container/Text");
        EXPECT_TRUE(Testing::Encloses(screen, bubble)) << width << "x" << height;
        for (const char* button : {"Continue", "Bonus"}) {
            EXPECT_TRUE(IsShown(std::string("WinPanel(Clone)/Buttons/") + button)) << button;
            EXPECT_FALSE(bubble.Overlaps(Testing::WorldRectOf(Find(std::string("WinPanel(Clone)/Buttons/") + button))))
                << "the tip leaves " << button << " clear, at " << width << "x" << height;
        }
        // Two nested checks keep the words readable: the bubble lies inside the screen, and the
        // text's box lies inside the bubble. The next one makes sure that the lines fit the box
        // itself, with one unit of tolerance.
        EXPECT_TRUE(Testing::Encloses(bubble, Testing::WorldRectOf(text->GetObject()))) << width << "x" << height;
        EXPECT_LE(text->PreferredHeight(), text->GetObject()->EnsureRectTransform()->Size().y + 1.0f)
            << "every line of the text is inside its box, at " << width << "x" << height;
        // A single line needs roughly one font size of height, so more than two shows that the
        // text really runs over several lines and the checks above were made on wrapped text.
        EXPECT_GT(text->PreferredHeight(), 2.0f * text->FontSize()) << "it wraps";
        // The screen of this pass has to be gone before the next one opens, or the same paths
        // could lead to the old panel.
        GameSceneManager::Instance()->UnloadGameScene(_results);
        ASSERT_TRUE(StepUntil([&] { return !IsShown("Panels/WinPanel(Clone)"); }));
    }
}

TEST_F(ResultsScreenTest, TheCoinCardsTipStandsClearOfTheCardsBesideIt) {
    Screen::SetSize(540, 960);
    Earn(40);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    Find<UIButton>("CoinCard(Clone)/Face")->Click();
    StepSeconds(0.5f);
    const Rect tip = Testing::WorldRectOf(Find("CoinCard(Clone)/Face/Tooltip"));
    // The coin card is itself a child of the row, so its tip has to stand clear of its own card as
    // well as of the neighbours.
    for (const Handle<SceneObject>& card : Find<ResultsItemListView>("Root/Cards")->GetObject()->Children()) {
        EXPECT_FALSE(tip.Overlaps(Testing::WorldRectOf(card))) << card->Name() << " would hide a line of the sum";
    }
}

TEST_F(ResultsScreenTest, TheCoinCounterKeepsItsFiguresClearOfItsIconUpToFiveDigits) {
    Screen::SetSize(540, 960);
    Ref<ISeasonDefinition> season;
    ASSERT_TRUE(GameSessionUtility::GetLastVisitedSeasonDefinition(season));
    Earn(40);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Counters/Coins"); }, 1200));
    const Handle<Text> amount = Find<Text>("WinPanel(Clone)/Counters/Coins/Amount");
    const Rect icon = Testing::WorldRectOf(Find("WinPanel(Clone)/Counters/Coins/Icon"));
    const Rect counter = Testing::WorldRectOf(Find("WinPanel(Clone)/Counters/Coins"));
    for (const char* figure : {"85", "1200", "12000"}) {
        // The figure is written straight into the text, so the check covers the layout at three
        // lengths without having to earn such sums.
        amount->SetText(figure);
        Step();
        // The figure is centred in its box; what it takes of the box is its preferred width, at the size it is drawn.
        const Rect box = Testing::WorldRectOf(amount->GetObject());
        // The preferred width is in the text's own units and the box in world units; the ratio of
        // the two widths converts one into the other. For example, a box 100 wide in the world and
        // 50 in its own units gives a scale of 2, so a preferred width of 30 is drawn 60 wide and
        // reaches 30 to either side of the centre.
        const float scale = box.size.x / amount->GetObject()->EnsureRectTransform()->Size().x;
        const float inked = std::min(box.size.x, amount->PreferredWidth() * scale);
        // The left edge of the figure has to keep at least 2 units from the right edge of the
        // icon, and the right edge has to stay within the counter.
        EXPECT_GE(box.Center().x - inked / 2.0f, icon.Max().x + 2.0f)
            << figure << " runs into the coin, " << icon.Max().x - (box.Center().x - inked / 2.0f) << " pixels over it";
        EXPECT_LE(box.Center().x + inked / 2.0f, counter.Max().x) << figure << " runs out of the counter";
    }
}

TEST_F(ResultsScreenTest, ALossShowsTheGoalScoredInTheColourOfItsShortfall) {
    // 5 is below the first variant's goal of 12, so the screen opens with the lose panel and the
    // score is written in the colour of a missed goal.
    Earn(5);
    _session->Result()->SetTriggeredFailFlags(Constants::FailFlags::AngryPatron);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("Panels/LosePanel(Clone)"); }));
    EXPECT_TRUE(IsShown("Figures/LoseBanner(Clone)"));
    ASSERT_TRUE(StepUntil([&] { return IsShown("Cards/GoalCard(Clone)"); }));
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"GoalCard(Clone)"}))
        << "the first variant has no fail flags, so a triggered one shows no card";
    EXPECT_EQ(Find<Text>("GoalCard(Clone)/Face/Score")->GetText(), "<color=#C0392B>5</color>/12");
    EXPECT_EQ(Find<ResultsItemListView>("Root/Cards")->DelayToUse(), Vec2(0.2f, 0.2f)) << "no worker is equipped";
}

TEST_F(ResultsScreenTest, ALossBanksItsCoinsOnTheSeasonCounterAndTheCardsComeOnceTheyHaveFlown) {
    // The saved 250 already include the level's 5 coins, so the counter has to start at 250 - 5 =
    // 245 and aim at 250.
    Save()->Inventory()->SetCoinsForSeason(_session->Season(), 250);
    Earn(5);
    int contentShown = 0;
    GameSessionEventBroadcaster::Subscribe<ShowResultsContentEventData>(this, [&contentShown] { ++contentShown; });
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("LosePanel(Clone)/Coins"); }));
    EXPECT_EQ(Find<Text>("LosePanel(Clone)/Coins/Face/Amount")->GetText(), "5");
    const Handle<ResourceIndicator> counter = Find<ResourceIndicator>("LosePanel(Clone)/Counter");
    EXPECT_EQ(counter->CurrentValue(), 245);
    EXPECT_EQ(counter->TargetValue(), 250);
    EXPECT_EQ(contentShown, 0) << "the cards wait for the coins";
    ASSERT_TRUE(StepUntil([&] { return contentShown == 1; }));
}

TEST_F(ResultsScreenTest, ALossShowsTheSeasonsCoinsFromBeforeTheLevelAndCountsThemOnlyUp) {
    // The level has banked its 5 coins by the time the screen opens, as its end saves them.
    Save()->Inventory()->SetCoinsForSeason(_session->Season(), 250);
    Earn(5);
    int contentShown = 0;
    GameSessionEventBroadcaster::Subscribe<ShowResultsContentEventData>(this, [&contentShown] { ++contentShown; });
    OpenResults();
    std::vector<std::string> shown;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The amount is polled in each frame and only changes are kept, so the list holds the
            // figures in the order in which the player sees them. It is read before the end of the
            // wait is tested, so the figure standing when the content is shown is the last entry.
            if (IsShown("LosePanel(Clone)/Counter/Amount")) {
                const std::string figure = Find<Text>("LosePanel(Clone)/Counter/Amount")->GetText();
                if (shown.empty() || shown.back() != figure) {
                    shown.push_back(figure);
                }
            }
            return contentShown == 1;
        },
        1200));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "245") << "what the season held before the level, from the first frame: "
                                    << Join(", ", shown);
    EXPECT_EQ(shown.back(), "250");
    // The figures are compared as numbers, because as text "1000" would sort before "245".
    EXPECT_TRUE(std::ranges::is_sorted(shown, {}, [](const std::string& figure) { return ParseInt(figure); }))
        << "the counter moves only by the coins that fly into it: " << Join(", ", shown);
}

TEST_F(ResultsScreenTest, ALossShowsTheFameThatItsTryBroughtTheVenue) {
    Earn(5);
    _session->Progress()->AddFame(14.0f);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return CardNames().size() == 2; }));
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"GoalCard(Clone)", "FameCard(Clone)"}));
    EXPECT_EQ(Find<Text>("FameCard(Clone)/Face/Amount")->GetText(), "14");
    // The row lists the card before it has come, so the wait for its name above says nothing about
    // its being seen; the amount on its face is waited for separately.
    ASSERT_TRUE(StepUntil([&] { return IsShown("Cards/FameCard(Clone)/Face/Amount"); }, 1200))
        << "the cards of a loss come as a win's do";
}

TEST_F(ResultsScreenTest, AWinWithLevelUpsGoesOnToItsRewardsWithoutALevelUpScreen) {
    Earn(40);
    // Passes level-up options that hold no unlocks, which is a different case from the null that
    // OpenResults passes by default.
    OpenResults(New<LevelUpUISceneOptions>());
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    EXPECT_TRUE(Testing::IsHiddenItself("WinPanel(Clone)/RewardPopup")) << "it had nothing to show";
}

TEST_F(ResultsScreenTest, AWinThatGaveProficiencyShowsTheEquippedWorkersWithTheButtons) {
    EquipEmber();
    Earn(40);
    // The proficiency is added before the screen opens, with Ember already equipped, so that the
    // win has something to show on her card.
    _session->Progress()->AddWorkerPP(20.0f);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("WinPanel(Clone)/Buttons/Continue"); }, 1200));
    EXPECT_TRUE(IsShown("WinPanel(Clone)/Workers/Panel/Cards/WorkerCard(Clone)")) << "Ember's card, with her bar";
    Find<UIButton>("WinPanel(Clone)/Buttons/Continue")->Click();
    Step(3);
    EXPECT_TRUE(Testing::IsHiddenItself("WinPanel(Clone)/Workers/Panel")) << "the panel goes with the cards";
}

/// The third level's second variant is lost by an angry patron.
class ResultsScreenFailFlagTest : public ResultsScreenTest {
protected:
    std::pair<std::string, std::string> Level() const override { return {"l03", "v2"}; }
};

TEST_F(ResultsScreenFailFlagTest, ALossByAFailFlagShowsItsCardBeforeTheGoal) {
    // Nothing is earned, which gives the 0 of 15 on the goal card. The same flag brings no card in
    // the first variant of the first level; here it belongs to the variant's own fail conditions.
    _session->Result()->SetTriggeredFailFlags(Constants::FailFlags::AngryPatron);
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return CardNames().size() == 2; }));
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"FailCard(Clone)", "GoalCard(Clone)"}));
    // The picture sits on a clone below the card's icon, so it is waited for on its own; being in
    // the row doesn't mean that the card has its icon yet.
    ASSERT_TRUE(StepUntil([&] { return IsShown("FailCard(Clone)/Face/Icon/AngryPatron(Clone)/Picture"); }));
    // The card says in words what ended the level, under its picture.
    EXPECT_EQ(Find<Text>("FailCard(Clone)/Face/Title")->GetText(), "Failed by");
    EXPECT_EQ(Find<Text>("FailCard(Clone)/Face/Icon/AngryPatron(Clone)/Label")->GetText(), "an angry patron");
    EXPECT_EQ(Find<Text>("GoalCard(Clone)/Face/Score")->GetText(), "<color=#C0392B>0</color>/15");
}

TEST_F(ResultsScreenTest, ALossWithAnEquippedWorkerWaitsItsOwnDelayBeforeTheFirstCard) {
    EquipEmber();
    OpenResults();
    ASSERT_TRUE(StepUntil([&] { return IsShown("Cards/GoalCard(Clone)"); }));
    // With Ember equipped the row uses 0.6 in both components, in place of the 0.2 that a loss
    // without a worker uses.
    EXPECT_EQ(Find<ResultsItemListView>("Root/Cards")->DelayToUse(), Vec2(0.6f, 0.6f));
}

TEST_F(ResultsScreenTest, TheLevelHearsTheScreensExits) {
    Earn(5);
    // The level's end hands its outcome to the loader, which opens the screen over the shop.
    _gameplay->OnLimitReached(true);
    ASSERT_TRUE(StepUntil([&] { return IsShown("Panels/LosePanel(Clone)/Buttons/Retry"); }, 600));
    // The level's own end opened the screen here, not OpenResults, so _results is unset and the
    // scene instance has to be reached through the screen's controller.
    const Handle<ResultsSceneController> screen = Global<SceneManager>().FindComponent<ResultsSceneController>();
    ASSERT_TRUE(screen);
    // Taken before the tap, because the controller goes with its scene; afterwards a dead handle
    // or the Unloaded state tells that this particular screen has closed.
    const Handle<GameSceneInstance> first = screen->GetGameSceneInstance();

    Find<UIButton>("LosePanel(Clone)/Buttons/Retry")->Click();
    ASSERT_TRUE(StepUntil([&] { return !first || first->LoadState() == GameSceneLoadState::Unloaded; }));
    // A retry replaces the root session but keeps the scene. The old _session is only compared
    // here; anything that reads the new try has to ask the director again.
    EXPECT_NE(_gameplay->LevelDirector()->RootSession(), _session) << "the level starts again";
    EXPECT_TRUE(_gameplay) << "retry keeps the level's scene";
}

TEST_F(ResultsScreenTest, HomeLeavesTheLevelAndClosesTheScreen) {
    // Nothing has been earned, so the end of the level is a loss and the lose panel with its Home
    // button comes.
    _gameplay->OnLimitReached(true);
    ASSERT_TRUE(StepUntil([&] { return IsShown("Panels/LosePanel(Clone)/Buttons/Home"); }, 600));
    Find<UIButton>("LosePanel(Clone)/Buttons/Home")->Click();
    // The handle turns false when the gameplay controller is destroyed with its scene, so the wait
    // needs no name or path to look up.
    ASSERT_TRUE(StepUntil([&] { return !_gameplay; }, 600)) << "the level's scene goes once the level has left";
    EXPECT_FALSE(Global<SceneManager>().FindObject("Panels/LosePanel(Clone)", Inactive::Include));
}

/// The rewarded advertisement pays half the shop's coins again, rounded up, for one ticket, and its offer goes.
TEST_F(ResultsScreenTest, TheAdvertisementPaysHalfTheCoinsForATicket) {
    // An odd sum makes the rounding visible: half of 41 is 20.5, which is paid as 21.
    Earn(41);
    OpenResults();
    const std::string offer = "WinPanel(Clone)/Buttons/Bonus";
    ASSERT_TRUE(StepUntil([&] { return IsShown(offer); }, 1200)) << "the offer comes with the buttons";
    const Ref<IResourceDefinition> ticket = Config()->Content()->Resources()->GetResource("ad_ticket");
    const Ref<ISeasonDefinition> season = _session->Season();
    const int tickets = Save()->Inventory()->CountResource(ticket);
    ASSERT_GE(tickets, 1);
    EXPECT_EQ(Find<Text>(offer + "/Remaining")->GetText(), Format("{0} left today", tickets));

    const Handle<ResultsWinUIView> panel = Find<ResultsWinUIView>("Panels/WinPanel(Clone)");

    // The tap plays the advertisement, and the offer waits for it to end.
    const int coins = Save()->Inventory()->GetCoinsForSeason(season);
    Find<UIButton>(offer)->Click();
    ASSERT_TRUE(StepUntil([] { return Ads().IsShowing(); }));
    Step(2);
    EXPECT_TRUE(IsShown(offer));
    // The ticket is still there while the advertisement plays. It is spent when the reward is
    // paid, so an advertisement that is only started costs nothing yet.
    EXPECT_EQ(Save()->Inventory()->CountResource(ticket), tickets);
    // The advertisement promises what the offer's button says and the panel pays: half the shop's takings, which leave
    // out the level's own reward of coins.
    ASSERT_TRUE(StepUntil([] { return Global<SceneManager>().FindObject("Panel/Placement") != nullptr; }));
    EXPECT_EQ(Find<Text>("Panel/Placement")->GetText(), "Watch it to the end for half the shop's coins again");
    EXPECT_EQ(Find<Text>(offer + "/Label")->GetText(), "Watch: +50% of the shop's coins");
    const Handle<ResourceIndicator> counter = Find<ResourceIndicator>("WinPanel(Clone)/Counters/Coins");
    // The coins still on their way to the counter at this moment. The bonus has to raise the
    // current and the target value by the same 21, so this gap must be unchanged afterwards.
    const int ahead = counter->TargetValue() - counter->CurrentValue();
    Ads().FinishShow(true);
    ASSERT_TRUE(StepUntil([&] { return !IsShown(offer); }));
    EXPECT_TRUE(Testing::IsHiddenItself(offer)) << "a paid offer goes";
    EXPECT_TRUE(IsShown("WinPanel(Clone)/Buttons/Continue"));
    EXPECT_EQ(Save()->Inventory()->CountResource(ticket), tickets - 1);
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), coins + 21);
    // The bonus is counted in by the coins' counter at once, under which its line stands, and the level's coins still
    // to fly there come on top of it.
    const std::string line = "WinPanel(Clone)/Counters/Coins/Bonus";
    // Only the first four characters are compared, the amount with its sign and the space after
    // it; the wording of the rest is left open.
    EXPECT_EQ(Find<Text>(line)->GetText().substr(0, 4), "+21 ");
    EXPECT_EQ(counter->TargetValue() - counter->CurrentValue(), ahead);
    EXPECT_EQ(counter->TargetValue(), coins + 21);
    Step(2);
    const Rect below = Testing::WorldRectOf(Find(line));
    const Rect coinCounter = Testing::WorldRectOf(counter->GetObject());
    // Heights grow upwards here: the top of the line may lie at most one unit above the bottom
    // edge of the counter.
    EXPECT_LT(below.Max().y, coinCounter.Min().y + 1.0f) << "under the counter";
    EXPECT_NEAR(below.Center().x, coinCounter.Center().x, 1.0f);

    // What other earnings bring, as the advertisement's end reports them to the panel.
    struct Case {
        int earnings;
        int bonus;
    };
    // Half of 40 is 20, half of 1 is rounded up to 1, and 0 brings nothing. The ticket is spent in
    // all three cases, even in the one that pays no coins.
    for (const Case& c : {Case{40, 20}, Case{1, 1}, Case{0, 0}}) {
        Save()->Inventory()->SetResource(ticket, 1);
        // The wanted total is reached by adding the difference, which is negative when the total
        // has to fall: from 41 to 40 it adds -1, and from 40 to 1 it adds -39.
        _session->Progress()->Earnings()->AddPaymentsCollected(
            static_cast<float>(c.earnings - _session->Progress()->Earnings()->TotalWhole()));
        const int before = Save()->Inventory()->GetCoinsForSeason(season);
        // Calls the panel directly instead of playing an advertisement for each sum. The inventory
        // was set to one ticket just before, so a count of 0 afterwards means that exactly one was
        // spent.
        panel->OnCloseRewardedAd();
        Step(2);
        EXPECT_EQ(Save()->Inventory()->CountResource(ticket), 0) << c.earnings;
        EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), before + c.bonus) << c.earnings;
    }

    // Without a ticket nothing is spent or paid.
    const int before = Save()->Inventory()->GetCoinsForSeason(season);
    panel->OnCloseRewardedAd();
    Step(2);
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), before);
}

/// When the second tap on the offer comes: so many seconds after the first, while the first's advertisement is still
/// being loaded or on a service that has one ready, or in the frame in which the first's reward has been paid.
struct SecondTap {
    const char* name;
    float secondsApart = 0.0f;
    bool whileTheLoadWaits = false;
    bool asTheBonusIsPaid = false;
};

// Googletest finds this by the argument's type, so a failing case is printed by its name instead
// of by its bytes. It has to stay in the same namespace as SecondTap for that lookup to work.
void PrintTo(const SecondTap& tap, std::ostream* out) {
    *out << tap.name;
}

// The parameter interface is mixed in because the screen fixture is an ordinary one without
// parameters; it supplies GetParam to the tests.
class ResultsSecondTapTest : public ResultsScreenTest, public testing::WithParamInterface<SecondTap> {};

// The offer is one advertisement for one bonus, however often it is tapped before it goes: a second tap while the
// first's advertisement loads, after the tap's hold has let go, or plays, puts no second one on the screen after it,
// and pays no second bonus for a second ticket.
TEST_P(ResultsSecondTapTest, PlaysOneAdvertisementAndPaysOneBonusForOneTicket) {
    const SecondTap& tap = GetParam();
    Earn(41);
    OpenResults();
    const std::string offer = "WinPanel(Clone)/Buttons/Bonus";
    ASSERT_TRUE(StepUntil([&] { return IsShown(offer); }, 1200));
    const Handle<RewardedAdPresenter> presenter = Find<RewardedAdPresenter>("Panels/WinPanel(Clone)");
    if (tap.whileTheLoadWaits) {
        // The first tap's show has to load, and the service finds none until its second try.
        Ads().SetOutcome(Platform::LocalAdOutcome::NoFill);
    } else {
        // Loads the advertisement ahead of the first tap and waits until it is ready, so that
        // these cases don't depend on how long a load takes.
        presenter->InvokeLoadAdPlacementAsync();
        ASSERT_TRUE(StepUntil([&] { return presenter->IsAdReady(); }, 600));
    }
    const Ref<IResourceDefinition> ticket = Config()->Content()->Resources()->GetResource("ad_ticket");
    const Ref<ISeasonDefinition> season = _session->Season();
    const int tickets = Save()->Inventory()->CountResource(ticket);
    const int coins = Save()->Inventory()->GetCoinsForSeason(season);
    const int shows = Ads().ShowCount();
    // With a single ticket, a second bonus could fail for want of a ticket, and the test would
    // pass without proving that the second tap is ignored.
    ASSERT_GE(tickets, 2) << "enough for two";

    Find<UIButton>(offer)->Click();
    // The case of the paid bonus makes its second tap further down, once the coins have changed.
    if (!tap.asTheBonusIsPaid) {
        StepSeconds(tap.secondsApart);
        Find<UIButton>(offer)->Click();
    }
    // Comes after both taps: until here the waiting cases found no advertisement, and from now on
    // the service's next try can succeed. Setting it earlier would end the wait that those cases
    // are about.
    Ads().SetOutcome(Platform::LocalAdOutcome::Reward);
    ASSERT_TRUE(StepUntil([] { return Ads().IsShowing(); }, 900)) << "the first tap's advertisement comes";
    Ads().FinishShow(true);
    // The change in the coins marks the moment of payment. No step follows it before the tap
    // below, so that tap falls into the same frame.
    ASSERT_TRUE(StepUntil([&] { return Save()->Inventory()->GetCoinsForSeason(season) != coins; }));
    if (tap.asTheBonusIsPaid) {
        Find<UIButton>(offer)->Click();
    }
    // Long enough for a second advertisement to load, on the service's second try, and come.
    StepSeconds(5.0f);
    // A second advertisement is noted and played to its end before the checks, so that a second
    // bonus or ticket would show in the counts below as well.
    const bool second = Ads().IsShowing();
    if (second) {
        Ads().FinishShow(true);
        StepSeconds(1.0f);
    }
    EXPECT_FALSE(second) << "no second advertisement";
    EXPECT_EQ(Ads().ShowCount(), shows + 1);
    EXPECT_EQ(Save()->Inventory()->CountResource(ticket), tickets - 1);
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(season), coins + 21);
    EXPECT_FALSE(IsShown(offer)) << "the paid offer goes";
}

// Eight cases combine delays of 0, 50, 100 and 200 ms with an advertisement that is still loading
// or already there; the ninth taps as the bonus is paid. The names become part of the test names,
// so they have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SecondTaps, ResultsSecondTapTest,
    testing::Values(SecondTap{.name = "AtOnceWhileTheLoadWaits", .whileTheLoadWaits = true},
                    SecondTap{.name = "After50msWhileTheLoadWaits", .secondsApart = 0.05f, .whileTheLoadWaits = true},
                    SecondTap{.name = "After100msWhileTheLoadWaits", .secondsApart = 0.1f, .whileTheLoadWaits = true},
                    SecondTap{.name = "After200msWhileTheLoadWaits", .secondsApart = 0.2f, .whileTheLoadWaits = true},
                    SecondTap{.name = "AtOnceWithAnAdvertisementReady"},
                    SecondTap{.name = "After50msWithAnAdvertisementReady", .secondsApart = 0.05f},
                    SecondTap{.name = "After100msWithAnAdvertisementReady", .secondsApart = 0.1f},
                    SecondTap{.name = "After200msWithAnAdvertisementReady", .secondsApart = 0.2f},
                    SecondTap{.name = "AsTheBonusIsPaid", .asTheBonusIsPaid = true}),
    [](const testing::TestParamInfo<SecondTap>& tap) { return std::string(tap.param.name); });

TEST_F(ResultsScreenTest, AFailedAdvertisementExplainsItselfByItsError) {
    Earn(20);
    OpenResults();
    // The panel is enough here, without waiting for the buttons, because the error is reported to
    // it directly and no advertisement is played.
    ASSERT_TRUE(StepUntil([&] { return IsShown("Panels/WinPanel(Clone)"); }));
    const Handle<ResultsWinUIView> panel = Find<ResultsWinUIView>("Panels/WinPanel(Clone)");
    struct Case {
        Constants::AdErrorCode error;
        std::string title;
        std::string description;
    };
    for (const Case& c :
         {Case{Constants::AdErrorCode::AdLoadFailed, "label.failed.ad.unavailable",
               "label.failed.ad.unavailable.description"},
          Case{Constants::AdErrorCode::NetworkError, "label.failed.connection", "label.failed.connection.description"},
          Case{Constants::AdErrorCode::NoFill, "label.failed.ad", "label.failed.ad.unknown"}}) {
        panel->OnAdFailed(c.error);
        Step(2);
        const Handle<SceneObject> popup = Global<SceneManager>().FindObject("WinPanel(Clone)/SimplePopup(Clone)");
        ASSERT_TRUE(popup);
        // The keys are compared rather than the displayed words, so the test doesn't depend on the
        // chosen language or on changes to the translations.
        EXPECT_EQ(popup->FindChild("Panel/Title")->GetComponent<LocalizedText>()->StringReference().Key(), c.title);
        EXPECT_EQ(popup->FindChild("Panel/Description")->GetComponent<LocalizedText>()->StringReference().Key(),
                  c.description);
        // The popup has to go before the next error, or the lookup by the same path could return
        // this one with the old texts.
        Destroy(popup);
        Step(1);
    }
}

TEST(ResultsRewardQuantityTest, AGrantedDrawIsReadRatherThanDrawnAgain) {
    // As long as nothing has been generated, the definition's own quantity is returned; once 3 has
    // been set, 3 comes back. Drawing again here could show the player a different amount from the
    // one that was granted.
    LevelRewardDefinition reward;
    EXPECT_EQ(GrantedQuantity(reward), reward.Quantity()) << "nothing was drawn";
    reward.SetGeneratedQuantity(3);
    EXPECT_EQ(GrantedQuantity(reward), 3);
}

} // namespace

} // namespace Quill::FW2
