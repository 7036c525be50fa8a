/*
 * Runs the upgrade shop inside a booted sample game: a test gives the player tool records and
 * coins, opens the shop scene, taps containers, then reads back levels, currencies and what is
 * visible. Three event subscriptions write into one transcript string, so a single comparison
 * proves which listeners were told, with what and in which order. Records and coins are put in
 * place before the shop opens, and the order in which records are made matters, since it settles
 * ties in the recommendation. The parameterized cases at the end of the fixture's use share the
 * same set-up and differ only in levels and priority.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ShopDetailWindow.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeAttributeContainer.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemContainer.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUI.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUISceneController.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::FW2 {

namespace {

using Testing::SampleSeasonKey;

/// The sample chapter's upgrade shop, opened as the hub opens it, for a player whose cauldron and mortar are at the
/// levels each test gives and who holds the coins it gives. The alembic has no record, so it is locked.
class ShopUpgradeTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The shop later opens for this same chapter, and the expectation that an upgrade grants
        // fame rests on the two matching.
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        // A known stock of gems lets the exchange test read its cost directly: 100 before, 99
        // after a one-gem offer.
        Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 100);
        // Each handler appends one piece ending in "; ", so the transcript keeps the order of
        // delivery. One upgrade from level 1 reads "spent 120; shop cauldron; upgraded cauldron in
        // c01; ", and a listener told twice would show as a repeated piece.
        _events += GameSessionEventBroadcaster::Subscribe<CoinSpentEventBroadcaster>(
            this, [this](const CoinSpentEventBroadcaster& e) { _transcript += Format("spent {0}; ", e.coinAmount); });
        _events += GameSessionEventBroadcaster::Subscribe<ShopDetailWindow::OnToolUpgraded>(
            this, [this](const ShopDetailWindow::OnToolUpgraded& e) {
                _transcript += "upgraded " + e.definition->Key() + " in " + e.chapterDefinition->Key() + "; ";
            });
        _events += UpgradeShopEventBroadcaster::Subscribe<OnUpgradeDetailWindowLevelUpEventData>(
            this,
            [this](const OnUpgradeDetailWindowLevelUpEventData& e) { _transcript += "shop " + e.itemNameKey + "; "; });
    }

    // The subscriptions go first because their handlers capture this fixture. Priorities sit on
    // the catalog's definitions and not in the save, so they are put back to 0 here, or a case
    // that sets the mortar to -1 could tilt the recommendation of a later test. The catalog is
    // reached through the current chapter, which is why this comes before the base class takes the
    // game down.
    void TearDown() override {
        _events.Clear();
        for (const Ref<IToolDefinition>& tool : Tools()->Tools()) {
            tool->SetPriority(0);
        }
        Testing::GameTest::TearDown();
    }

    static Ref<ToolCatalog> Tools() { return Chapter()->Config()->Tools(); }

    // Makes the tool's record in the chapter save, which hands it back through the second
    // argument, and then sets its level. The level is passed on unchecked, so a test can store one
    // that the config has no step for. Where two tools tie on level and priority, the one passed
    // here first is recommended.
    static Ref<IToolSaveData> Own(const std::string& key, int level) {
        Ref<IToolSaveData> record;
        ChapterSave()->InitializeTool(Tools()->GetTool(key), record);
        record->SetLevel(level);
        return record;
    }

    // Sets the season's coins to this amount rather than adding to them, so the boot's own balance
    // has no influence on a test.
    static void HoldCoins(int coins) {
        Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), coins);
    }
    static int Coins() {
        return Save()->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    }
    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    static int Experience() { return Save()->Inventory()->CountResource(Config()->Progression()->PlayerXP()); }

    // Inactive objects count too, so a container or popup is found whether or not it is switched
    // on at that moment.
    template <class T>
    static std::vector<Handle<T>> All() {
        return Global<SceneManager>().FindComponents<T>(Inactive::Include);
    }

    /// Opens the shop over nothing, and waits until its grid holds a container for each tool.
    void OpenShop() {
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
        ShopUpgradeUISceneController::LoadShopUpgradeUIScene(New<ShopUpgradeUISceneOptions>(season, Chapter()));
        // The sample chapter has three tools: cauldron, mortar and alembic. A fatal assertion
        // leaves only this function, so after a failure here the test body still runs on.
        ASSERT_TRUE(StepUntil([] { return All<ShopUpgradeItemContainer>().size() == 3; }));
        Step(2);
    }

    // Looks a container up by the key of its cell and not by its place in the grid, so tests don't
    // depend on the order of tools. Containers without a cell of the shop's type are passed over.
    // A key that isn't shown adds a failure naming it before null is returned, as the callers use
    // the result at once.
    Handle<ShopUpgradeItemContainer> Container(const std::string& key) {
        for (const Handle<ShopUpgradeItemContainer>& container : All<ShopUpgradeItemContainer>()) {
            const Handle<ShopUpgradeItemCell> cell = container->Cell().As<ShopUpgradeItemCell>();
            if (cell && cell->Key() == key) {
                return container;
            }
        }
        ADD_FAILURE() << "No container shows " << key;
        return nullptr;
    }

    /// Taps the tool in the grid and waits for its window.
    Handle<ShopDetailWindow> OpenTool(const std::string& key) {
        Container(key)->OnClick(nullptr);
        const Handle<ShopDetailWindow> window = Find<ShopDetailWindow>("Shop/DetailWindow");
        // The window object is in the scene before it is shown, so its active flag is what tells
        // that the tap worked. When a window is already open for another tool this wait ends at
        // once, and the two steps below are the time the new content gets.
        EXPECT_TRUE(StepUntil([&] { return window->GetObject()->IsActiveSelf(); }));
        Step(2);
        return window;
    }

    std::string _transcript;
    Subscriptions _events;
};

TEST_F(ShopUpgradeTest, AnUpgradePaysTheStepRaisesTheLevelClaimsItsRewardsAndTellsEachListenerOnce) {
    Own("cauldron", 1);
    Own("mortar", 1);
    // Exactly the price of both steps, 120 and 400, so the purse reads 400 after the first upgrade
    // and 0 after the second.
    HoldCoins(520);
    OpenShop();
    const Handle<ShopDetailWindow> window = OpenTool("cauldron");
    EXPECT_EQ(window->ItemWindowCoinPrice(), 120);
    // Taken before the upgrade so that the check is on the gain of 10 and not on a total.
    const int experience = Experience();

    // The checks that follow come without a frame in between: payment, level, reward and events
    // must be complete when the call returns. Only the change of visible panels is given frames.
    window->LevelUp();
    EXPECT_EQ(ChapterSave()->GetTool("cauldron")->Level(), 2);
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Experience(), experience + 10) << "the step's second reward";
    EXPECT_TRUE(window->FameGranted()) << "the shop is the last visited venue's";
    EXPECT_EQ(_transcript, "spent 120; shop cauldron; upgraded cauldron in c01; ");
    EXPECT_EQ(window->ItemWindowCoinPrice(), 400) << "the next step's price, read after the level went up";
    Step(2);
    EXPECT_TRUE(Find("Shop/DetailWindow/LevelUp")->IsActiveSelf());
    EXPECT_FALSE(Find("Shop/DetailWindow/Panel")->IsActiveSelf()) << "the level-up hides the window's top";

    _transcript.clear();
    // The first call goes from level 2 to 3, the top. The second must do nothing, which the
    // transcript shows by holding a single upgrade.
    window->LevelUp();
    window->LevelUp();
    EXPECT_EQ(ChapterSave()->GetTool("cauldron")->Level(), 3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(_transcript, "spent 400; shop cauldron; upgraded cauldron in c01; ")
        << "at the top level nothing is paid or told";
}

TEST_F(ShopUpgradeTest, AShortPurseOpensOneOfferWhoseExchangeUpgradesOnceAndTakesNothingElse) {
    Own("cauldron", 1);
    Own("mortar", 1);
    // The step costs 120, so the player is 20 short.
    HoldCoins(100);
    OpenShop();
    const Handle<ShopDetailWindow> window = OpenTool("cauldron");

    // Two taps with no frame between them, so the second comes while the first tap's offer is
    // still loading.
    window->LevelUp();
    window->LevelUp();
    ASSERT_TRUE(StepUntil([] { return All<NotEnoughCoinsController>().size() == 1; }));
    // These frames give a second offer time to appear, as the wait above is already satisfied by
    // the first.
    Step(3);
    EXPECT_EQ(All<NotEnoughCoinsController>().size(), 1u) << "a second tap while the offer loads opens no other";
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(ChapterSave()->GetTool("cauldron")->Level(), 1);
    EXPECT_EQ(_transcript, "");
    const Handle<NotEnoughCoinsController> offer = All<NotEnoughCoinsController>()[0];
    EXPECT_EQ(offer->CoinNeeded(), 20);
    EXPECT_EQ(offer->GemNeeded(), 1) << "20 coins at 50 a gem, rounded up";

    // The first exchange closes the gap and upgrades within the call, and the second finds the
    // offer used up. The gem is worth 50 coins but only the missing 20 count: 100 + 20 - 120
    // leaves 0, where crediting the whole gem would leave 30.
    offer->ExchangeGemsForCoins(nullptr);
    offer->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(ChapterSave()->GetTool("cauldron")->Level(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(_transcript, "spent 120; shop cauldron; upgraded cauldron in c01; ");
}

TEST_F(ShopUpgradeTest, ALevelWithoutAStepInTheConfigPaysNothingAndRaisesNothing) {
    // A record from outside the config's levels, such as a damaged save's.
    Own("cauldron", 0);
    Own("mortar", 1);
    // Enough for either step of the cauldron, so a lack of coins can't be what stops the upgrade.
    HoldCoins(500);
    OpenShop();
    const Handle<ShopDetailWindow> window = OpenTool("cauldron");
    window->LevelUp();
    EXPECT_EQ(ChapterSave()->GetTool("cauldron")->Level(), 0);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(_transcript, "");
}

TEST_F(ShopUpgradeTest, TheGridMarksTheToolToUpgradeNextLocksTheToolWithoutRecordAndFollowsEachUpgrade) {
    // The cauldron's record has to be made first: both tools are at level 1 with priority 0, and
    // the tie goes to the earlier record.
    Own("cauldron", 1);
    Own("mortar", 1);
    HoldCoins(500);
    OpenShop();
    EXPECT_TRUE(Container("cauldron")->IsRecommended()) << "level and priority tie: the record stored first";
    EXPECT_FALSE(Container("mortar")->IsRecommended());
    EXPECT_FALSE(Container("alembic")->IsUnLocked());
    EXPECT_TRUE(Find("Center/Grid3")->IsActiveSelf()) << "three tools take the layout of three columns";

    Container("alembic")->OnClick(nullptr);
    // Fetched directly because OpenTool waits for the window to become active, which must not
    // happen for a locked tool.
    const Handle<ShopDetailWindow> window = Find<ShopDetailWindow>("Shop/DetailWindow");
    Step(3);
    EXPECT_FALSE(window->GetObject()->IsActiveSelf()) << "a locked tool opens no window";

    // The cauldron goes to level 2 while the mortar stays at 1, so the mortar is now the lowest.
    // No frame is stepped before the containers are asked.
    OpenTool("cauldron")->LevelUp();
    EXPECT_FALSE(Container("cauldron")->IsRecommended());
    EXPECT_TRUE(Container("mortar")->IsRecommended()) << "every container follows the new recommendation";
}

// The screen is never narrower than the canvas's reference width: half of it, 540, is where a portrait screen's edges
// are, and the shelves, opened for the three tools, stand between them and the cards.
TEST_F(ShopUpgradeTest, TheShelvesBesideTheGridStandWithinTheScreenAndClearOfTheCards) {
    Own("cauldron", 1);
    OpenShop();
    // Both bounds start at the opposite extreme, so the first card sets them and the others can
    // only widen them.
    float cardsLeft = std::numeric_limits<float>::max();
    float cardsRight = std::numeric_limits<float>::lowest();
    for (const Handle<ShopUpgradeItemContainer>& container : All<ShopUpgradeItemContainer>()) {
        // Corner 0 is read as a rectangle's left edge and corner 2 as its right edge, here and for
        // the shelves below.
        const auto corners = container->GetObject()->GetRectTransform()->WorldCorners();
        cardsLeft = std::min(cardsLeft, corners[0].x);
        cardsRight = std::max(cardsRight, corners[2].x);
    }
    for (const char* side : {"Shop/LeftBackground", "Shop/RightBackground"}) {
        const Handle<RectTransform> shelf = Find<RectTransform>(side);
        // The distance from the middle of the screen to the shelf's outer edge. A shelf centred at
        // -500 with a width of 80 would reach 500 + 40 = 540 and still just pass.
        EXPECT_LE(std::abs(shelf->AnchoredPosition().x) + shelf->SizeDelta().x / 2, 540.0f) << side;
        const auto corners = shelf->WorldCorners();
        // A shelf is clear when it lies wholly to the left of the leftmost card or wholly to the
        // right of the rightmost one.
        EXPECT_TRUE(corners[2].x < cardsLeft || corners[0].x > cardsRight) << side << " covers a card";
    }
}

// One situation for the recommendation. A level of 0 stands for a tool without a record, and the
// expected result is a tool's key or "none".
struct RecommendationCase {
    int cauldronLevel;
    int mortarLevel;
    int mortarPriority;
    const char* recommended;
};

class ShopRecommendationTest : public ShopUpgradeTest, public testing::WithParamInterface<RecommendationCase> {};

TEST_P(ShopRecommendationTest, TheLowestLevelBelowTheTopWinsAndThenTheLowestPriority) {
    const RecommendationCase& given = GetParam();
    // At 0 no record is made at all, which is not the same as a record whose level is 0.
    if (given.cauldronLevel > 0) {
        Own("cauldron", given.cauldronLevel);
    }
    if (given.mortarLevel > 0) {
        Own("mortar", given.mortarLevel);
    }
    // This changes the shared definition in the catalog, and the fixture's tear-down undoes it.
    Tools()->GetTool("mortar")->SetPriority(given.mortarPriority);
    OpenShop();
    EXPECT_EQ(Find<ShopUpgradeGameDataProvider>("Shop/Provider")->GetRecommendedItem(), given.recommended);
}

// In order: a full tie goes to the first record; at equal levels priority -1 beats 0; level 1
// beats level 2 despite the worse priority 5; a cauldron at the top level 3 drops out, leaving the
// mortar at 2; with both at the top, or with no records, nothing is recommended.
INSTANTIATE_TEST_SUITE_P(Cases, ShopRecommendationTest,
                         testing::Values(RecommendationCase{1, 1, 0, "cauldron"},
                                         RecommendationCase{1, 1, -1, "mortar"}, RecommendationCase{2, 1, 5, "mortar"},
                                         RecommendationCase{3, 2, 0, "mortar"}, RecommendationCase{3, 3, 0, "none"},
                                         RecommendationCase{0, 0, 0, "none"}));

TEST_F(ShopUpgradeTest, TheRowsShowTheValueNowAndNextAndATopLevelOrAToolWithoutAttributesHidesWhatItLacks) {
    // Level 3 is the cauldron's top, so its row has a current value and no next one.
    Own("cauldron", 3);
    Own("mortar", 1);
    OpenShop();
    const Handle<ShopUpgradeAttributeContainer> first =
        Find<ShopUpgradeAttributeContainer>("DetailWindow/Panel/Attributes/First");
    const Handle<SceneObject> second = Find("DetailWindow/Panel/Attributes/Second");

    OpenTool("mortar");
    EXPECT_EQ(Find<Text>("DetailWindow/Panel/Attributes/First/Values/Current")->GetText(), "1");
    EXPECT_EQ(Find<Text>("DetailWindow/Panel/Attributes/First/Values/Next")->GetText(), "2");
    EXPECT_TRUE(second->IsActiveSelf()) << "the mortar's price tier has a row";

    const Handle<ShopDetailWindow> window = OpenTool("cauldron");
    EXPECT_FALSE(second->IsActiveSelf()) << "the cauldron's second attribute is its ruin time, which is kept hidden";
    EXPECT_EQ(Find<Text>("DetailWindow/Panel/Attributes/First/Values/Current")->GetText(), "3s");
    EXPECT_FALSE(Find("DetailWindow/Panel/Attributes/First/Values/Next")->IsActiveSelf())
        << "the top level has no next";
    EXPECT_FALSE(Find("DetailWindow/Panel/Attributes/First/Values/Arrow")->IsActiveSelf());

    // Going back to the mortar switches the second row on again, so that the check at the end
    // proves it was hidden by the tool without attributes and not left hidden by the cauldron.
    OpenTool("mortar");
    // A config with a key and nothing else has no attributes to show. It isn't in the catalog and
    // so can't be tapped, which is why the window is initialized by hand, borrowing the mortar's
    // cell.
    const Ref<ToolConfig> bare = New<ToolConfig>();
    bare->SetKey("bare");
    const Ref<ToolDefinition> definition = New<ToolDefinition>();
    definition->SetConfig(bare);
    Await(window->Initialize(Container("mortar")->Cell().As<ShopUpgradeItemCell>(), definition));
    EXPECT_FALSE(first->GetObject()->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf()) << "the second row would go on showing the mortar's price tier";
}

TEST_F(ShopUpgradeTest, CellsAndContainersKeepTheirReuseIdentifierAndAToolMissingFromTheCatalogIsLocked) {
    Own("cauldron", 1);
    OpenShop();
    // Identifiers are fixed: setting another one logs an error and leaves the old value. The
    // container's setter ends in the cell's message, while the cell's own setter for its container
    // identifier reports under a different name.
    Container("cauldron")->SetReuseIdentifier("other");
    EXPECT_TRUE(TookError("ShopUpgradeItemCell's ReuseIdentifier can't be set to other."));
    EXPECT_EQ(Container("cauldron")->ReuseIdentifier(), "shop_upgrade_item_cell");

    const Handle<ShopUpgradeGameDataProvider> provider = Find<ShopUpgradeGameDataProvider>("Shop/Provider");
    // A cell built by hand for a key that the catalog lacks. It counts as locked and logs the
    // missing definition instead of failing.
    const Ref<ShopUpgradeItemCell> stray = New<ShopUpgradeItemCell>(provider, "kettle");
    EXPECT_FALSE(stray->IsUnlocked());
    EXPECT_NE(std::ranges::find(Infos(), "tool definition not found (you shouldn't be seeing this!): kettle"),
              Infos().end());
    stray->SetContainerReuseIdentifier("other");
    EXPECT_TRUE(TookError("ShopUpgradeItem's ContainerReuseIdentifier can't be set to other."));
    stray->Dispose();
    EXPECT_NE(std::ranges::find(Infos(), " Dispose() called, but _hasLoadedAssets is false."), Infos().end())
        << "a cell disposed before its icons were prepared says so, and lets them go once they are";
}

} // namespace

} // namespace Quill::FW2
