/*
 * Opens the patron detail window on Maple and checks its texts, the level-up purchase, the popup
 * for missing coins and the layout. Open prepares the save, the visited season and the scene but
 * leaves the window empty. Each test then sets tokens and coins and calls Initialize, which fills
 * the window from that state. Level-ups are judged from three sides: the save record, the coins of
 * the season under test and the level signals that the fixture collects.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The sample game's patron window on Maple, whose patience runs from 30 to 60 seconds and whose next level costs 5
/// tokens and 50 coins.
class PatronDetailWindowTest : public GameTest {
protected:
    void Open(bool acquired = true, const std::string& seasonKey = std::string(SampleSeasonKey),
              const std::string& chapterKey = "c01") {
        BootGame();
        ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
        if (acquired) {
            ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
            record = Save()->Inventory()->GetPatron("maple");
        }
        GameSessionUtility::GetAndInitializeSeasonAndChapter(seasonKey, chapterKey);
        // A level-up is priced in the coins of the last visited season, so this has to name the
        // same season that Coins() reads, or the tests would watch the wrong purse.
        GameSessionUtility::SetLastVisitedSeasonChapter(seasonKey, chapterKey);
        season = Config()->Content()->Seasons()->GetSeason(seasonKey);
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {},
                      "/Window": {"template": "@templates/roster/PatronDetailWindow"}}})");
        window = Find<PatronDetailWindow>("Window");
        // Listening begins before Initialize, so a level signal sent while the window fills in
        // would be collected too and would break the test that expects exactly one.
        _levelChanges = PatronWorkerUIEventBroadcaster::Subscribe<OnLevelChangedData>(
            window, [this](const OnLevelChangedData& e) { levelChanges.push_back(e.characterKey); });
    }

    // Waits for the window's asynchronous setup to end. For a patron not acquired, record is null
    // and is passed on as such.
    void Initialize() { Await(window->Initialize(maple, record)); }

    // The window opens the popup itself and hands out no reference, so the popup is searched for
    // in the loaded scenes, and its count shows whether a second one was opened.
    static std::vector<Handle<NotEnoughCoinsController>> Popups() {
        return Global<SceneManager>().FindComponents<NotEnoughCoinsController>();
    }

    std::string TextOf(const std::string& path) const { return Find<Text>(path)->GetText(); }
    // Takes the parents into account, so an object inside a hidden panel counts as hidden even
    // when its own flag is on.
    bool Shown(const std::string& path) const { return Find(path)->IsActiveInHierarchy(); }
    int Coins() const { return Save()->Inventory()->GetCoinsForSeason(season); }

    void TearDown() override {
        // The callback writes into this fixture, so it is removed before the base class takes the
        // game down.
        _levelChanges.Dispose();
        GameTest::TearDown();
    }

    Ref<PatronDefinition> maple;
    Ref<IPatronSaveData> record;
    Ref<ISeasonDefinition> season;
    Handle<PatronDetailWindow> window;
    // One entry for each signal, in order of arrival, so that a repeated announcement shows up as
    // a longer list.
    std::vector<std::string> levelChanges;

private:
    Subscription _levelChanges;
};

TEST_F(PatronDetailWindowTest, AnAcquiredPatronShowsItsLevelTokensPatiencePerkAndPrice) {
    Open();
    record->SetCurrentTokens(3);
    Initialize();
    EXPECT_EQ(TextOf("Window/Panel/LevelUp/Level"), "1");
    EXPECT_EQ(TextOf("Window/Panel/LevelUp/Gauge/Count"), "3/5");
    EXPECT_EQ(TextOf("Window/Panel/Patience/Current"), "30s");
    EXPECT_TRUE(Shown("Window/Panel/Patience/Next")) << "a patron below the top level has a next patience";
    // The left figure is the perk without affinity and the right one with the most. Going up a
    // level lifts both ends by five points, from 10% - 20% to 15% - 25%.
    EXPECT_EQ(TextOf("Window/Panel/Perk/Current"), "10% - 20%") << "from no affinity to the most";
    EXPECT_EQ(TextOf("Window/Panel/Perk/Next"), "15% - 25%");
    EXPECT_EQ(window->PatronLevelUpPrice(), 50);
    EXPECT_FALSE(Shown("Window/Panel/Hint"));
    EXPECT_TRUE(Shown("Window/Panel/Customize"));
    EXPECT_TRUE(window->PatronPortrait()) << "the worn skin's figure";
}

TEST_F(PatronDetailWindowTest, APatronWithoutARecordShowsLevelOneAndHowToWinIt) {
    Open(false);
    Initialize();
    EXPECT_EQ(window->Level(), 1);
    EXPECT_EQ(window->PatronLevelUpPrice(), 0) << "no price without a record";
    EXPECT_FALSE(Shown("Window/Panel/Patience/Next"));
    EXPECT_TRUE(Shown("Window/Panel/Hint"));
    EXPECT_FALSE(Shown("Window/Panel/Customize"));
    EXPECT_FALSE(Shown("Window/Panel/LevelUp/Button")) << "a patron not yet won has nothing to level up with";
    // The loyalty rows do not depend on a record: they are shown with a value of 0 instead of
    // being left out.
    for (const char* venue : {"c01", "c02"}) {
        EXPECT_TRUE(Shown(Format("Window/Panel/Loyalty/Rows/{0}/Bar", venue))) << venue;
        EXPECT_EQ(TextOf(Format("Window/Panel/Loyalty/Rows/{0}/Bar/Value", venue)), "0") << venue;
    }
}

TEST_F(PatronDetailWindowTest, ALevelUpSpendsTokensAndCoinsOnceAndTellsTheCardsOnce) {
    Open();
    record->SetCurrentTokens(5);
    // The 80 coins cover the price of 50 and leave 30, so a double charge or a missed one would
    // show in the balance. The 5 tokens are exactly what the level needs and drop to 0.
    Save()->Inventory()->SetCoinsForSeason(season, 80);
    Initialize();
    window->CheckLevelUpPatron();
    EXPECT_EQ(record->Level(), 2);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(record->CurrentTokens(), 0);
    EXPECT_EQ(levelChanges, std::vector<std::string>{"maple"});
    EXPECT_EQ(TextOf("Window/Panel/LevelUp/Level"), "2");
}

TEST_F(PatronDetailWindowTest, TooFewTokensOnlyToggleTheTooltip) {
    Open();
    // One token short, with more than enough coins, so the tokens alone stop the level-up.
    record->SetCurrentTokens(4);
    Save()->Inventory()->SetCoinsForSeason(season, 80);
    Initialize();
    window->LevelUpButtonClicked(nullptr);
    Step(2);
    EXPECT_EQ(record->Level(), 1);
    EXPECT_EQ(Coins(), 80);
    EXPECT_TRUE(Shown("Window/Panel/LevelUp/Button/Tooltip"));
}

// The price is in the coins of the season last visited: the shortage popup must exchange into that season, so that
// the retry finds the coins it was shown.
TEST_F(PatronDetailWindowTest, ShortCoinsOfTheSecondSeasonAreBoughtForThatSeasonAndTheRetryLevelsUp) {
    Open(true, "s02", "c04");
    record->SetCurrentTokens(5);
    // Ten coins against a price of 50 leave 40 to buy, which is one gem at 40 coins a gem, so the
    // 20 gems become 19. The first season's 5 coins serve as a control and have to stay untouched.
    Save()->Inventory()->SetCoinsForSeason(season, 10);
    const Ref<ISeasonDefinition> first = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    Save()->Inventory()->SetCoinsForSeason(first, 5);
    Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 20);
    Initialize();
    window->CheckLevelUpPatron();
    // Called again before any frame has passed, while the popup asked for by the first call is
    // still loading.
    window->CheckLevelUpPatron();
    ASSERT_TRUE(StepUntil([] { return !Popups().empty(); }));
    // A second popup might appear a little later than the first, so the count is taken after two
    // more frames.
    Step(2);
    ASSERT_EQ(Popups().size(), 1u) << "a second tap while the popup loads opens no other";
    const Handle<NotEnoughCoinsController> popup = Popups().front();
    EXPECT_EQ(popup->CoinNeeded(), 40);
    EXPECT_EQ(popup->GemNeeded(), 1) << "at the second season's rate of 40 coins a gem";
    // No frame is stepped before the checks that follow: the exchange, the retried level-up and
    // the payment all complete within this call.
    popup->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(record->Level(), 2) << "the exchange retried the level-up";
    EXPECT_EQ(Coins(), 0) << "the 40 coins bought and the 10 held paid the 50";
    EXPECT_EQ(Save()->Inventory()->GetCoinsForSeason(first), 5) << "the first season gained nothing";
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()), 19);
}

TEST_F(PatronDetailWindowTest, TheTagsArePillsApartWithRoomAroundTheirWordsAndThePerkIconLeavesItsTextClear) {
    Open(false);
    Initialize();
    // Edges are measured below, and they mean something only once pending layout has been applied
    // to the new texts.
    Layout::RebuildPending();
    // Left and right edges on the screen.
    const auto span = [this](const std::string& path) {
        // Corners 0 and 2 lie diagonally opposite each other, so their x values are the left and
        // right edges.
        const auto corners = Find(path)->GetRectTransform()->WorldCorners();
        return std::pair(corners[0].x, corners[2].x);
    };
    // Starts far off to the left so that the first pill passes the overlap check. After that each
    // pill has to begin to the right of the one before, which also fixes the order Class, Race,
    // Gender.
    float previousRight = -1e9f;
    for (const std::string tag : {"Class", "Race", "Gender"}) {
        SCOPED_TRACE(tag);
        const std::string pill = "Window/Panel/Tags/" + tag;
        EXPECT_FALSE(TextOf(pill + "/Label").empty());
        const auto [pillLeft, pillRight] = span(pill);
        const auto [wordLeft, wordRight] = span(pill + "/Label");
        EXPECT_GT(wordLeft - pillLeft, 4.0f) << "a margin before the word";
        EXPECT_GT(pillRight - wordRight, 4.0f) << "and after it";
        EXPECT_GT(pillLeft, previousRight) << "the pills do not overlap";
        previousRight = pillRight;
    }
    // The icon's right edge has to lie left of the start of each text beside it, so one
    // measurement serves the three comparisons.
    const float iconRight = span("Window/Panel/Perk/Icon").second;
    for (const std::string text : {"Name", "Current", "Description"}) {
        EXPECT_LT(iconRight, span("Window/Panel/Perk/" + text).first) << text;
    }
}

} // namespace

} // namespace Quill::Testing
