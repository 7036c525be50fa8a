/*
 * Runs shipped levels with the appetizer button in the HUD and checks whom a tap feeds, what it
 * spends and when it opens the shop. A test opens a level, waits for patrons if it needs them,
 * sets their hearts to known values and taps. Two numbers are compared throughout: the label on
 * the button and the stock the player owns, which differ once a level sets its own limit. With no
 * stock left, the tap leads to a shop that pauses the level until it is dismissed. One test loads
 * the button outside a level, where the shop gets no chapter to sell for.
 */
#include "Engine/Core/Json.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerButton.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerView.h"
#include "FW2/Core/InLevel/Appetizers/ShopAppetizerHandler.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;

/// The first level as it ships, with its appetizer button, until two patrons wait at the counter.
class ShopAppetizerHandlerTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // Past the first session, so that the first level opens without its lessons, and past the lessons that come
        // in the middle of play, such as the biscuits' that a patron low on hearts brings: a line holds the taps for
        // a moment as it comes.
        PassFirstSession();
        // These are marked complete before the level opens, as a lesson appearing later would hold
        // back the tap a test is about to make.
        for (const char* lesson : {"first_appetizer", "first_elixir", "first_hearts", "first_golden_hearts",
                                   "first_head_start", "first_pest", "first_worker", "first_potions"}) {
            Save()->Onboarding()->TryCompleteTutorial(lesson);
        }
        // The chapter's record, as the hub makes it on the first visit; its appetizers have none of their own yet.
        ASSERT_FALSE(ChapterSave()->HasResource(Chapter()->Config()->Appetizer()));
        AddFile("templates/TestAppetizerShop.json", R"({"UIView": {}})");
    }

    void Open(const std::string& levelKey, const std::string& variantKey) {
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(1);
        const Ref<ILevelDefinition> level = Chapter()->Config()->GetLevel(levelKey);
        const Ref<ILevelVariant> variant =
            level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey(variantKey));
        // Season, chapter, level and variant travel together as one scene parameter, under the key
        // the gameplay scene reads them from.
        const Ref<VenueGameplayOptions> options = New<VenueGameplayOptions>(season, Chapter(), level, variant);
        const Handle<GameSceneInstance> instance =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                                {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        // Loading spans several frames, so the HUD and gameplay objects are looked up only after
        // the scene reports that it is initialized.
        ASSERT_TRUE(StepUntil([&] { return instance->IsInitialized(); }));
        handler = Find<ShopAppetizerHandler>("HUD/Appetizer");
        gameplay = Find<VenueGameplayController>("Gameplay");
        // The opening sign covers the button until the level starts.
        ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
    }

    Handle<LevelSession> Session() const { return gameplay->LevelDirector()->RootSession(); }

    // Builds a new list at each call, skipping empty handles and patrons in other phases.
    // Positions may shift between calls, so a test that compares patrons before and after a tap
    // keeps one list.
    std::vector<Handle<IPatron>> Waiting() const {
        std::vector<Handle<IPatron>> waiting;
        for (const Handle<IPatron>& patron : Session()->ActivePatrons()) {
            if (patron && patron->Phase() == PatronPhase::Waiting) {
                waiting.push_back(patron);
            }
        }
        return waiting;
    }

    bool RunUntilWaiting(std::size_t count) {
        // Gives up after 200 steps of a quarter second, 50 seconds of game time, so that a level
        // without enough patrons fails the test instead of hanging it.
        for (int frame = 0; frame < 200; ++frame) {
            if (Waiting().size() >= count) {
                return true;
            }
            Step(1, 0.25f);
        }
        return false;
    }

    // Reads the label the player sees. Under a level's limit it shows what the limit has left,
    // while the owned stock below stays as it was.
    std::string Count() const { return Find<Text>("HUD/Appetizer/Button/Count/Label")->GetText(); }
    int Owned() const { return handler->AppetizerData()->Quantity(); }

    void Tap() {
        Hand(*this).Tap("HUD/Appetizer/Button");
        // The tap's effects are read after two more frames, which gives the label time to follow.
        Step(2);
    }

    Handle<ShopAppetizerHandler> handler;
    Handle<VenueGameplayController> gameplay;
};

TEST_F(ShopAppetizerHandlerTest, FeedsTheWaitingPatronWithTheFewestHeartsAndSpendsOneOwnedAppetizer) {
    Open("l01", "v2");
    ASSERT_TRUE(handler->AppetizerData());
    EXPECT_EQ(Count(), "3") << "a player who has had no appetizers yet holds the chapter's starting stock";
    EXPECT_TRUE(Find<SceneObject>("HUD/Appetizer/Button/Icon")->ChildCount() > 0) << "its look is shown";

    ASSERT_TRUE(RunUntilWaiting(2));
    const std::vector<Handle<IPatron>> waiting = Waiting();
    // The patron with fewer hearts is deliberately the second in the list, so feeding simply the
    // first one waiting would fail the test.
    waiting[0]->Patience()->SkipHeartsTo(3.0f);
    waiting[1]->Patience()->SkipHeartsTo(1.5f);
    Tap();

    EXPECT_EQ(Owned(), 2);
    EXPECT_EQ(Count(), "2");
    EXPECT_NEAR(waiting[0]->Patience()->CurrentHearts(), 3.0f, 0.05f) << "the fuller patron is passed over";
    // Starting from 1.5, more than 4.5 means that over three hearts were given back.
    EXPECT_GT(waiting[1]->Patience()->CurrentHearts(), 4.5f) << "a whole appetizer's worth is given back";
    // Goes through the save by season, chapter and resource key, not through the handler, to show
    // that both see the same spent stock.
    EXPECT_EQ(Save()->Progress()->GetSeason(SampleSeasonKey)->GetChapter("c01")->GetResource("appetizer")->Quantity(),
              2)
        << "the save holds the spent stock";
}

TEST_F(ShopAppetizerHandlerTest, SpendsNothingWhileNobodyWaits) {
    Open("l01", "v2");
    // The level has just started and nobody is at the counter. With three in stock the tap neither
    // spends one nor opens the shop.
    Tap();
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(Count(), "3");
    EXPECT_FALSE(gameplay->Paused());
}

TEST_F(ShopAppetizerHandlerTest, WithNoneLeftOpensOneShopAndPausesTheLevelUntilItCloses) {
    Open("l01", "v2");
    handler->AppetizerData()->SetQuantity(0);
    ReadFields(Json::Parse(R"({"appetizersByChapter": [{"appetizerShopAssetRef": "@templates/TestAppetizerShop"}]})"),
               *handler);
    Tap();
    // The second tap comes while the first shop is open or loading and must not add another; the
    // child count below would then be three.
    Tap();
    EXPECT_TRUE(gameplay->Paused()) << "whether or not anybody waits";
    const Handle<SceneObject> shop = handler->InstantiatedAppetizerShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(handler->GetObject()->ChildCount(), 1 + 1) << "one shop beside the button";

    shop->GetComponent<IUIView>()->OnDismiss(nullptr, {}, {});
    EXPECT_FALSE(gameplay->Paused());
    EXPECT_EQ(Owned(), 0);
}

TEST_F(ShopAppetizerHandlerTest, TheShopSellsTheLevelsChapterAndTheButtonCountsWhatWasBought) {
    Open("l01", "v2");
    handler->AppetizerData()->SetQuantity(0);
    // Small costs 50 coins, so 60 covers one purchase without bringing up the shortage popup.
    Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 60);
    ReadFields(
        Json::Parse(R"({"appetizersByChapter": [{"appetizerShopAssetRef": "@templates/hub/panels/AppetizerShop"}]})"),
        *handler);
    Tap();
    ASSERT_TRUE(handler->InstantiatedAppetizerShop());
    const Handle<BuyAppetizerView> shop = handler->InstantiatedAppetizerShop()->GetComponent<BuyAppetizerView>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->ChapterDefinition(), Chapter());
    const Handle<BuyAppetizerButton> small =
        shop->GetObject()->FindChild("Frame/Tiers/Small")->GetComponent<BuyAppetizerButton>();
    // Buys directly, skipping the confirmation. The label is read with no frame in between, so it
    // has to follow the purchase at once.
    small->PurchaseAppetizer();
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(Count(), "3") << "the button follows the purchase";

    shop->OnDismiss(shop, {}, {});
    // Destruction is checked after two frames, not straight after the dismissal.
    Step(2);
    EXPECT_FALSE(gameplay->Paused());
    EXPECT_FALSE(handler->InstantiatedAppetizerShop()) << "the dismissed shop is destroyed";
}

TEST_F(ShopAppetizerHandlerTest, AShopOpenedOffAnyScreenOfItsKindIsLeftUnfilled) {
    // This scene holds the button and no level, so the options passed in below are all the shop
    // has to go by.
    LoadGameScene(GameScene::Market, R"({"/Button": {"ShopAppetizerHandler": {
        "appetizersByChapter": [{"appetizerShopAssetRef": "@templates/hub/panels/AppetizerShop"}]}}})");
    handler = Find<ShopAppetizerHandler>("Button");
    Step();
    // Level list options carry no level to sell for: the shop still opens, but it reports an error
    // and its chapter stays empty.
    handler->SpawnAndOpenAppetizerShop(New<LevelListSceneOptions>());
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(handler->InstantiatedAppetizerShop()); }));
    EXPECT_TRUE(TookError("No Valid Options Set in AppetizerShop"));
    EXPECT_FALSE(handler->InstantiatedAppetizerShop()->GetComponent<BuyAppetizerView>()->ChapterDefinition());
}

TEST_F(ShopAppetizerHandlerTest, AMutationsLimitReplacesTheOwnedStock) {
    // The third level's third variant allows one appetizer.
    Open("l03", "v3");
    EXPECT_TRUE(handler->LimitedAppetizers());
    EXPECT_EQ(Count(), "1");
    ASSERT_TRUE(RunUntilWaiting(1));
    const Handle<IPatron> patron = Waiting()[0];
    patron->Patience()->SkipHeartsTo(1.0f);
    Tap();
    EXPECT_GT(patron->Patience()->CurrentHearts(), 1.0f);
    EXPECT_EQ(Count(), "0");
    // Hearts go back to one so that a second gift would show. The label is at 0, yet the tap
    // neither touches the owned three nor opens the shop, as it would with an empty stock of one's
    // own.
    patron->Patience()->SkipHeartsTo(1.0f);
    Tap();
    EXPECT_NEAR(patron->Patience()->CurrentHearts(), 1.0f, 0.05f) << "the one allowed is spent";
    EXPECT_EQ(Owned(), 3) << "the owned stock is kept";
    EXPECT_FALSE(gameplay->Paused());
}

TEST_F(ShopAppetizerHandlerTest, AnyNumberMayBeGivenWhenTheLimitIsNegative) {
    Open("l01", "v2");
    std::vector<bool> signals;
    // The signals are collected in a local list, each with its flag, so the final comparison
    // checks both the number of gifts and that each was marked as unlimited.
    GameSessionEventBroadcaster::Subscribe<IOnAppetizerGiven>(
        handler, [&signals](const IOnAppetizerGiven& given) { signals.push_back(given.infiniteAppetizerEnabled); });
    OnLevelAppetizerLimitedEventData limit;
    // A negative limit means no limit, and the label changes from a number to the infinity sign.
    limit.limitCount = -1;
    GameSessionEventBroadcaster::Publish(limit);
    Step(1);
    EXPECT_EQ(Count(), "∞");
    ASSERT_TRUE(RunUntilWaiting(1));
    // Four gifts are one more than the three owned, so the last could not have come from the
    // stock.
    for (int gift = 0; gift < 4; ++gift) {
        // Patrons are looked up anew on each round, as the one at the front may have changed. One
        // heart leaves room for a visible gain.
        Waiting()[0]->Patience()->SkipHeartsTo(1.0f);
        Tap();
        EXPECT_GT(Waiting()[0]->Patience()->CurrentHearts(), 1.0f) << gift;
    }
    EXPECT_EQ(signals, std::vector<bool>(4, true));
    EXPECT_EQ(Owned(), 3);
}

} // namespace

} // namespace Quill::Testing
