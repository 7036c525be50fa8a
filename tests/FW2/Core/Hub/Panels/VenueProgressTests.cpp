/*
 * Checks the venue progress display at three depths: the threshold look-ups and fill arithmetic on
 * made-up ranks, the full screen over the sample venue, and the compact bar that follows the last
 * visited venue. On the screen, the difference between the fame last seen and the fame owned
 * drives a fill that marks passed ranks claimable, after which a tap on a cell pays the rank out
 * and shows it claimed. Fame, seen fame and rank records live in the chapter save, so most screen
 * tests write them before Open, which starts the fill. Fills, icon loads and popups take time, and
 * the tests step the game before they read the results.
 */
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Hub/Panels/RankListDataProvider.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressBarController.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressBarSmall.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressCellContainer.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressDataSource.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueRankAvailabilityUpdater.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/ChapterTrackingData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Scenes/VenueProgressSceneController.h"
#include "FW2/Core/Widgets/StretchBar.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

#include <cmath>

namespace Quill::Testing {

namespace {

using enum Constants::RewardClaimability;

/// A venue's ranks with their own thresholds, for the look-ups that the list and the bar share.
std::vector<Ref<RankListData>> RanksAt(const std::vector<std::pair<std::string, int>>& ranks) {
    // The ranks are written as JSON and read back as a catalog, so their keys and fame
    // requirements take the same form as in a config file.
    std::string definitions;
    for (const auto& [key, fame] : ranks) {
        definitions += std::string(definitions.empty() ? "" : ", ") + R"({"key": ")" + key +
                       R"(", "requirements": [{"FameRequirementConfig": {"content": "@config/resources/fame", )" +
                       R"("quantity": )" + std::to_string(fame) + "}}]}";
    }
    const Ref<RankCatalog> read =
        ReadJson<Ref<RankCatalog>>(Json::Parse(R"({"key": "test_ranks", "definitions": [)" + definitions + "]}"));
    read->Initialize();
    std::vector<Ref<RankListData>> list;
    for (const Ref<RankDefinition>& rank : read->Ranks()) {
        // The entries have no record behind them and start out Unclaimable, so the look-ups depend
        // on the thresholds alone and a claim state changes only where a test changes it.
        list.push_back(New<RankListData>(nullptr, nullptr, Unclaimable, rank, nullptr));
    }
    return list;
}

class VenueRankListTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }
};

TEST_F(VenueRankListTest, TheThresholdLookUpsWalkUpFromTheFirstRank) {
    LoadGameScene(GameScene::Market, R"({"/Ranks": {"VenueProgressDataSource": {}}})");
    const Handle<VenueProgressDataSource> source = Find<VenueProgressDataSource>("Ranks");
    source->InjectSaveData(RanksAt({{"wood_1", 10}, {"wood_2", 30}, {"iron_1", 60}, {"gold_6", 60}}), nullptr);
    // This is the number of ranks, one more than the last valid index, which is 3 here.
    EXPECT_EQ(source->MaxIndex(), 4);
    EXPECT_EQ(source->MaxExp(), 60);
    // An index of -1 means that no threshold is met yet. The walk goes on through equal
    // thresholds, so 60 fame lands on index 3 and not on 2, the first of the two ranks at 60.
    for (const auto& [fame, rank] :
         std::vector<std::pair<int, int>>{{0, -1}, {9, -1}, {10, 0}, {29, 0}, {30, 1}, {59, 1}, {60, 3}, {500, 3}}) {
        EXPECT_EQ(source->GetLastNearestRank(fame), rank) << "fame " << fame;
    }
    // The index -1 that the look-up above gives for "no rank yet" is accepted here and stands for
    // a threshold of 0, so the stretch before the first rank has a start.
    EXPECT_EQ(source->GetExp(-1), 0);
    EXPECT_EQ(source->GetExp(1), 30);
    EXPECT_EQ(source->GetExp(9), 60) << "past the last rank, the last threshold";
    // The key is split at its underscore: "wood_1" gives "wood" and the numeral I. The 6 of
    // "gold_6" stays a plain digit.
    EXPECT_EQ(source->GetRankStrings(0), (std::pair<std::string, std::string>{"wood", "I"}));
    EXPECT_EQ(source->GetRankStrings(1), (std::pair<std::string, std::string>{"wood", "II"}));
    EXPECT_EQ(source->GetRankStrings(2), (std::pair<std::string, std::string>{"iron", "I"}));
    EXPECT_EQ(source->GetRankStrings(3).second, "6");
    // Unlike GetLastNearestRank, this gives 0 and not -1 when nothing is reached, so 0 alone does
    // not tell whether the first rank was acquired.
    EXPECT_EQ(source->GetLastAcquiredRank(), 0) << "no rank reached";

    source->SetRankPassedClaimable(1);
    // Index 2 is set to Claimed before the fill's marking reaches it, so that there is a state
    // which the marking must leave alone.
    source->Bindings()[2]->SetClaimability(Claimed);
    source->SetRankPassedClaimable(2);
    EXPECT_EQ(source->Bindings()[1]->Claimability(), Claimable);
    EXPECT_EQ(source->Bindings()[2]->Claimability(), Claimed) << "a claimed rank stays claimed";
}

TEST_F(VenueRankListTest, TheBarFillsAColumnPerRankAndARanksSpacingBetweenThresholds) {
    LoadGameScene(GameScene::Market, R"({
      "/Canvas": {"Canvas": {}, "/Bar": {"anchor": "center", "size": [300, 20], "/Fill": {"anchor": "left"}}},
      "/Grid": {"UIGridSectionLayoutController": {"cellSize": [80, 80], "cellSpacing": [20, 0]}},
      "/Ranks": {"VenueProgressDataSource": {}},
      "/Logic": {"RankListDataProvider": {}, "VenueProgressBarController": {
          "provider": ".", "data": "/Ranks", "grid": "/Grid", "barBase": "/Canvas/Bar", "barFill": "/Canvas/Bar/Fill"}}})");
    Step();
    const Handle<VenueProgressBarController> bar = Find<VenueProgressBarController>("Logic");
    bar->Initialize("s01", "c01");
    // A column is a cell and its gap, 80 + 20. The bar's 300 units therefore hold exactly the
    // three ranks injected next.
    EXPECT_EQ(bar->RankSpacing(), 100);
    // The ranks go in after Initialize, and the bar measures against them from then on.
    Find<VenueProgressDataSource>("Ranks")->InjectSaveData(RanksAt({{"r_1", 10}, {"r_2", 30}, {"r_3", 60}}), nullptr);
    // Each rank owns a third of the bar, however far apart the thresholds lie. 5 fame is half of
    // the first column, 0.5 / 3 = 1/6; 20 is midway from 10 to 30, 1.5 / 3 = 0.5; 90 is past the
    // last rank and stays at 1.
    for (const auto& [fame, progress] : std::vector<std::pair<int, float>>{
             {0, 0.0f}, {5, 1.0f / 6}, {10, 1.0f / 3}, {20, 0.5f}, {30, 2.0f / 3}, {60, 1.0f}, {90, 1.0f}}) {
        EXPECT_NEAR(bar->ExpToProgress(fame), progress, 1e-5f) << "fame " << fame;
    }
    // One fame short gives (2 + 29/30) / 3, about 0.989. The bar must not look full before the
    // last rank is really reached.
    EXPECT_LT(bar->ExpToProgress(59), 1.0f);
    EXPECT_GT(bar->ExpToProgress(59), 0.98f);

    // Equal thresholds leave a column with no fame between its ends. At 10 fame both ranks count
    // as passed, so the bar stands at the end of the second column.
    Find<VenueProgressDataSource>("Ranks")->InjectSaveData(RanksAt({{"r_1", 10}, {"r_2", 10}, {"r_3", 60}}), nullptr);
    EXPECT_NEAR(bar->ExpToProgress(10), 2.0f / 3, 1e-5f) << "two ranks at one threshold are passed together";
    // The width is read with no step in between, so the snap has to take effect at once: 2/3 of
    // 300 is 200.
    bar->SnapToExp(10);
    EXPECT_NEAR(Find<RectTransform>("Canvas/Bar/Fill")->Size().x, 200.0f, 0.01f);
}

/// The venue progress screen as the program has it, over the sample venue, whose "rank_1" needs nothing and whose
/// "rank_2" needs 25 fame and pays 10 gems.
class VenueProgressScreenTest : public GameTest {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        BootGame();
        // The subscription outlasts the loading of the screen, and Open sets the count back once
        // the screen is ready.
        PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [this] { ++_saves; });
    }

    static void SetFame(int fame) { ChapterSave()->SetResource(Chapter()->Config()->Fame(), fame); }
    static void SetSeenFame(int fame) { ChapterSave()->Session()->SetLastSeenFame(fame); }
    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }

    // Fame and records should be set before this call, since the screen starts its fill from what
    // the save holds. It returns nothing because ASSERT_TRUE leaves the function it stands in with
    // a plain return.
    void Open() {
        VenueProgressSceneController::LoadVenueProgressScene("s01", "c01");
        ASSERT_TRUE(StepUntil([this] {
            // The handle turns false once the screen is gone, which is how the tests notice that
            // it has closed.
            _controller = Global<SceneManager>().FindComponent<VenueProgressSceneController>();
            return _controller && _controller->IsInitialized();
        }));
        _bar = Find<VenueProgressBarController>("Screen/Logic");
        // Saves made while the scene loads are left out, so a test counts only what happens on the
        // open screen.
        _saves = 0;
    }

    // Finds the cell that shows a rank by comparing its data with the bar's own entry for that
    // index. Containers that are inactive or hold no cell are passed over, and the result is null
    // when the rank is not on show, so callers check it before use.
    Handle<VenueProgressCellContainer> CellOf(int rank) const {
        for (const Handle<VenueProgressCellContainer>& container :
             Global<SceneManager>().FindComponents<VenueProgressCellContainer>()) {
            const Handle<IUICell> cell = container->Cell();
            if (container->GetObject()->IsActiveInHierarchy() && cell &&
                cell.Cast<VenueProgressCell>()->Data() == _bar->Data()->Bindings()[rank]) {
                return container;
            }
        }
        return nullptr;
    }

    // Reads the entry anew at each call, so it gives the state after a fill or a claim and not the
    // one at opening.
    Constants::RewardClaimability ClaimOf(int rank) const { return _bar->Data()->Bindings()[rank]->Claimability(); }

    Handle<VenueProgressSceneController> _controller;
    Handle<VenueProgressBarController> _bar;
    int _saves = 0;
};

TEST_F(VenueProgressScreenTest, TheBarFillsFromTheFameSeenMarksThePassedRankAndAClaimPaysOnce) {
    // From 0 to 30 the fill passes the 25 of "rank_2", so there is a rank to be marked on the way.
    SetSeenFame(0);
    SetFame(30);
    Open();
    EXPECT_EQ(_controller->ProgressBar(), _bar) << "the screen's controller holds its bar";
    EXPECT_EQ(Find<Text>("Screen/Panel/Fame/Count")->GetText(), "0") << "it opens at the fame seen last";
    // The save already says 30 while the counter on the screen still reads 0.
    EXPECT_EQ(ChapterSave()->Session()->LastSeenFame(), 30) << "seen as the fill starts";
    StepSeconds(2.0f);
    EXPECT_EQ(Find<Text>("Screen/Panel/Fame/Count")->GetText(), "30");
    EXPECT_EQ(ClaimOf(0), Claimable);
    EXPECT_EQ(ClaimOf(1), Claimable);
    EXPECT_TRUE(_bar->DidScrollAnim());
    EXPECT_EQ(_bar->CurrentRewardIndex(), 1) << "the list went on to the rank now reached";
    EXPECT_EQ(Find<Text>("Screen/Panel/Banner/Emblem/Numeral")->GetText(), "II");

    const int gems = Gems();
    // The cell is looked up after the fill, when the list has moved on to the second rank.
    const Handle<VenueProgressCellContainer> second = CellOf(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetObject()->FindChild("Reward/Number")->GetComponent<Text>()->GetText(), "10");
    EXPECT_EQ(second->GetObject()->FindChild("Fame/Label")->GetComponent<Text>()->GetText(), "<sprite index=4> 25")
        << "the fame that the rank takes, after the venue's crown";
    EXPECT_TRUE(second->GetObject()->FindChild("Claim")->IsActiveSelf())
        << "a claimable rank says that a tap claims it";
    EXPECT_EQ(second->GetObject()->FindChild("Claim/Label")->GetComponent<Text>()->GetText(), "Tap to claim");
    // The tap goes through the simulated hand and not through a direct call, so the cell must
    // really be reachable by touch.
    Hand(*this).Tap(second->GetObject());
    StepSeconds(0.5f);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(ClaimOf(1), Claimed);
    EXPECT_TRUE(second->GetObject()->FindChild("Claimed")->IsActiveSelf());
    EXPECT_FALSE(second->GetObject()->FindChild("Claim")->IsActiveSelf());
    Hand(*this).Tap(second->GetObject());
    StepSeconds(0.5f);
    EXPECT_EQ(Gems(), gems + 10) << "a second tap shows the tooltip and pays nothing";

    Hand(*this).Tap("Screen/Panel/Back");
    ASSERT_TRUE(StepUntil([this] { return !_controller; }));
    // The claim and the way back both lie behind this count, and the test does not fix how many
    // saves they make together, only that there was one.
    EXPECT_GE(_saves, 1);
}

TEST_F(VenueProgressScreenTest, ACellShowsEverythingItsRankGivesBesideItsFirstReward) {
    // With no fame nothing is claimable, which shows that the extra rewards are listed on ranks
    // still out of reach.
    SetSeenFame(0);
    SetFame(0);
    Open();
    StepSeconds(1.0f);
    const Handle<VenueProgressCellContainer> second = CellOf(1);
    const Handle<VenueProgressCellContainer> third = CellOf(2);
    ASSERT_TRUE(second && third);
    EXPECT_FALSE(second->GetObject()->FindChild("Reward/More")->IsActiveSelf()) << "its gems are all it gives";
    // The third rank gives a patron and 15 gems. A patron not yet owned is shown by her name, and
    // the gems go to the extra line.
    EXPECT_EQ(third->GetObject()->FindChild("Reward/Name")->GetComponent<Text>()->GetText(), "Maple Underbough");
    ASSERT_TRUE(third->GetObject()->FindChild("Reward/More")->IsActiveSelf());
    EXPECT_EQ(third->GetObject()->FindChild("Reward/More/Label")->GetComponent<Text>()->GetText(), "+15 Gems")
        << "before it is claimed";
}

TEST_F(VenueProgressScreenTest, AKnownPatronsRankSaysAndGivesTheTokensHerGaugeTakes) {
    // Maple came with the free party's token; the third rank brings her again, as the tokens her gauge still takes.
    Ref<IPatronSaveData> maple;
    // She has to be owned before the screen opens, because the cell shows tokens in place of a
    // name only for a patron the player already has.
    PatronDataUtility::TryAcquirePatronIfNotAcquired(Config()->Progression(), Save()->Inventory(),
                                                     Config()->Content()->Patrons()->GetPatron("maple"),
                                                     &Constants::AcquisitionChannel::Party, maple);
    ASSERT_TRUE(maple);
    // Fixes the starting point of the sum: her gauge takes 5 tokens, 1 is there, and so the rank
    // gives 4.
    maple->SetCurrentTokens(1);
    SetSeenFame(0);
    SetFame(45);
    Open();
    StepSeconds(2.5f);
    const Handle<VenueProgressCellContainer> third = CellOf(2);
    ASSERT_TRUE(third);
    // 45 fame must reach the third rank, or the tap below would claim nothing and the later checks
    // would fail for the wrong reason.
    ASSERT_EQ(ClaimOf(2), Claimable);
    const Handle<SceneObject> number = third->GetObject()->FindChild("Reward/Number");
    EXPECT_TRUE(number->IsActiveSelf()) << "not her name, as for a patron who is new";
    EXPECT_EQ(number->GetComponent<Text>()->GetText(), "<sprite index=7> 4x") << "her tokens, after their icon";

    Hand(*this).Tap(third->GetObject());
    StepSeconds(1.5f);
    EXPECT_EQ(maple->CurrentTokens(), 5) << "1 and 4, her gauge full";
    std::vector<std::string> listed;
    for (const Handle<SceneObject>& frame : Find<RewardPopup>("Screen/RewardPopup")->AddedRewards()) {
        listed.push_back(frame->FindChild("Amount")->GetComponent<Text>()->GetText());
    }
    // The patron's tokens come first and the gems second, the order in which the cell shows them
    // too.
    EXPECT_EQ(listed, (std::vector<std::string>{"4x", "15x"})) << "the popup shows what the save gained";
}

TEST_F(VenueProgressScreenTest, AKnownPatronAtHerHighestLevelShowsNoTokensOnTheRank) {
    // Her tokens would come as what they turn into, so her card shows no tokens that she cannot take.
    Ref<IPatronSaveData> maple;
    PatronDataUtility::TryAcquirePatronIfNotAcquired(Config()->Progression(), Save()->Inventory(),
                                                     Config()->Content()->Patrons()->GetPatron("maple"),
                                                     &Constants::AcquisitionChannel::Party, maple);
    ASSERT_TRUE(maple);
    // The level is taken from the progression config, so the test still reaches the top if the
    // number of levels changes.
    maple->SetLevel(Config()->Progression()->MaxPatronLevel());
    SetSeenFame(0);
    SetFame(0);
    Open();
    StepSeconds(1.0f);
    const Handle<VenueProgressCellContainer> third = CellOf(2);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->GetObject()->FindChild("Reward/Number")->IsActiveSelf());
    EXPECT_EQ(third->GetObject()->FindChild("Reward/Name")->GetComponent<Text>()->GetText(), "Maple Underbough");
}

// The fill refreshes a cell whose icon is still loading from its showing; each refresh loads the icon again.
TEST_F(VenueProgressScreenTest, ACellRefreshedWhileItsIconLoadsShowsOneIcon) {
    SetSeenFame(0);
    // Far more than the third rank takes, so the fill passes all three ranks and each of their
    // cells is refreshed.
    SetFame(511);
    Open();
    StepSeconds(2.0f);
    for (int rank = 0; rank < 3; ++rank) {
        ASSERT_TRUE(CellOf(rank)) << rank;
        // A refresh that added its icon without clearing away the earlier load would leave two
        // children here.
        EXPECT_EQ(CellOf(rank)->GetObject()->FindChild("Reward/Icon")->Children().size(), 1U) << "rank " << rank;
    }
    // The claim refreshes the cell once more, so the same count is checked after it.
    Hand(*this).Tap(CellOf(0)->GetObject());
    StepSeconds(0.5f);
    EXPECT_EQ(CellOf(0)->GetObject()->FindChild("Reward/Icon")->Children().size(), 1U) << "claimed";
}

TEST_F(VenueProgressScreenTest, ARankClaimedBeforeTheFillStaysClaimedAndPaysNothingMore) {
    SetFame(30);
    Ref<IRankSaveData> record;
    // The record is made and marked directly in the save, without a claim, so no gems are paid for
    // it and the balance read below is the one that must stay.
    ChapterSave()->TryAcquireRank(Chapter()->Config()->Ranks()->GetRank("rank_2"), record);
    record->SetIsClaimed(true);
    SetSeenFame(0);
    const int gems = Gems();
    Open();
    StepSeconds(2.0f);
    EXPECT_EQ(ClaimOf(1), Claimed) << "the fill passes it, and leaves it claimed";
    Hand(*this).Tap(CellOf(1)->GetObject());
    StepSeconds(0.5f);
    EXPECT_EQ(Gems(), gems);
}

// Equal seen and owned fame leave the fill nothing to run through, so no rank is marked, the list
// stays at its first entry, and leaving has nothing to store.
TEST_F(VenueProgressScreenTest, WithNoNewFameNothingMovesAndBackDoesNotSave) {
    SetFame(10);
    SetSeenFame(10);
    Open();
    StepSeconds(2.0f);
    EXPECT_FALSE(_bar->DidScrollAnim());
    EXPECT_EQ(_bar->CurrentRewardIndex(), 0);
    EXPECT_EQ(ClaimOf(1), Unclaimable);
    _bar->OnBackButton(nullptr);
    ASSERT_TRUE(StepUntil([this] { return !_controller; }));
    // A few more steps after the screen has closed give a late save the chance to show up before
    // the count is read.
    Step(3);
    EXPECT_EQ(_saves, 0);
}

TEST_F(VenueRankListTest, TheAvailabilityWalkStopsAtTheFirstRankNotMet) {
    // The updater's JSON names no season or chapter; it works on the venue visited last, which
    // therefore has to be set before the scene loads.
    GameSessionUtility::SetLastVisitedSeasonChapter("s01", "c01");
    ChapterSave();
    LoadGameScene(GameScene::Market, R"({"/Updater": {"VenueRankAvailabilityUpdater": {}}})");
    Step(2);
    ASSERT_TRUE(ChapterSave()->HasRank("rank_1")) << "a rank that needs nothing is reached at once";
    EXPECT_FALSE(ChapterSave()->HasRank("rank_2"));

    // With the first rank claimed and 25 fame owned, the walk has to step over a finished rank to
    // find the next one met. A walk that stopped at claimed ranks would never get to "rank_2".
    ChapterSave()->GetRank("rank_1")->SetIsClaimed(true);
    ChapterSave()->SetResource(Chapter()->Config()->Fame(), 25);
    int saves = 0;
    PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [&saves] { ++saves; });
    // The record must be there as soon as Publish returns, whereas the save that follows is waited
    // for.
    UpgradeShopEventBroadcaster::Publish(OnUpgradeDetailWindowLevelUpEventData{});
    EXPECT_TRUE(ChapterSave()->HasRank("rank_2")) << "past the claimed rank, the next is reached";
    ASSERT_TRUE(StepUntil([&saves] { return saves == 1; }));
}

} // namespace

} // namespace Quill::Testing

namespace Quill::Testing {

namespace {

/// The compact fame bar over the last visited venue.
class VenueProgressBarSmallTest : public GameTest {
protected:
    // The bar is given no chapter of its own, so the last visited one is set here and its record
    // made before any test opens the bar.
    void SetUp() override {
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter("s01", "c01");
        ChapterSave();
    }

    // The reward object starts inactive, so when it is active later the bar has switched it on.
    // The fill's maxValue of 200 matches the width of the bar around it.
    void Open() {
        LoadGameScene(GameScene::Market, R"json({"/Canvas": {"Canvas": {}, "/Fame": {
          "VenueProgressBarSmall": {"rankText": "Rank", "fameText": "Count", "fameBar": "Bar/Fill", "rewardParent": "Reward",
                                    "rankLoaders": ["Emblems/rank", "Emblems/wood"]},
          "/Rank": {"Text": {}}, "/Count": {"Text": {}},
          "/Bar": {"size": [200, 20], "/Fill": {"anchor": "left", "StretchBar": {"root": ".", "maxValue": 200}}},
          "/Reward": {"active": false, "size": [100, 100]},
          "/Emblems": {
            "/rank": {"AssetReferenceSpriteLoader": {"mode": "Manual", "assetToLoad": "@art/hub/ranks/rank.svg"}},
            "/wood": {"AssetReferenceSpriteLoader": {"mode": "Manual", "assetToLoad": "@art/hub/ranks/rank.svg"}}}}}})json");
        Step(2);
        _bar = Find<VenueProgressBarSmall>("Fame");
    }

    static void SetFame(int fame) { ChapterSave()->SetResource(Chapter()->Config()->Fame(), fame); }
    // The helper hides the class of the same name inside this fixture, hence the qualified
    // Engine::Text.
    std::string Text(const std::string& path) const { return Find<Engine::Text>("Fame/" + path)->GetText(); }
    float BarProgress() const { return Find<StretchBar>("Fame/Bar/Fill")->Progress(); }

    Handle<VenueProgressBarSmall> _bar;
};

TEST_F(VenueProgressBarSmallTest, WithoutARankItShowsTheFirstAndFollowsTheRanksAndFameThatArrive) {
    // The chapter record made in SetUp brings no rank with it, and the numeral checked next relies
    // on that.
    ASSERT_FALSE(ChapterSave()->CurrentRank());
    Open();
    EXPECT_EQ(Text("Rank"), "I");
    EXPECT_FLOAT_EQ(BarProgress(), 0.0f) << "the first rank needs no fame, so there is nothing to fill toward";
    EXPECT_FALSE(Find("Fame/Reward")->IsActiveSelf());

    ChapterSave()->AcquireRank(Chapter()->Config()->Ranks()->GetRank("rank_1"));
    // No step comes between the change and the checks, so the bar must answer to the notice of the
    // save itself.
    SetFame(10);
    EXPECT_FLOAT_EQ(_bar->PreviousFame(), 10.0f) << "the bar's own count runs up to it";
    EXPECT_NEAR(BarProgress(), 0.4f, 1e-5f) << "10 of the 25 that the next rank takes";

    ChapterSave()->AcquireRank(Chapter()->Config()->Ranks()->GetRank("rank_2"));
    EXPECT_EQ(Text("Rank"), "II");
    // The current rank is already the second, but the reward shown belongs to the lowest rank
    // still unclaimed.
    EXPECT_EQ(_bar->FirstClaimableRank(), "rank_1");
    ChapterSave()->GetRank("rank_1")->SetIsClaimed(true);
    // After the flag is set on the record, the test asks for the refresh itself before it reads
    // the next claimable rank.
    _bar->UpdateRewardIcon();
    EXPECT_EQ(_bar->FirstClaimableRank(), "rank_2");
    // The icon is loaded over several steps, so the reward object is looked at only once the icon
    // has arrived.
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(_bar->AddedIcon()); }));
    EXPECT_TRUE(Find("Fame/Reward")->IsActiveSelf()) << "the gems of the rank still to be claimed";

    ChapterSave()->GetRank("rank_2")->SetIsClaimed(true);
    _bar->UpdateRewardIcon();
    EXPECT_EQ(_bar->FirstClaimableRank(), "");
    EXPECT_FALSE(Find("Fame/Reward")->IsActiveSelf());
}

TEST_F(VenueProgressBarSmallTest, PastTheLastRankTheBarIsFullWhicheverNoticeCameLast) {
    // With all three ranks acquired there is no next threshold to measure toward, and the fill
    // cannot be worked out as a share of one.
    for (const char* rank : {"rank_1", "rank_2", "rank_3"}) {
        ChapterSave()->AcquireRank(Chapter()->Config()->Ranks()->GetRank(rank));
    }
    SetFame(50);
    Open();
    EXPECT_FLOAT_EQ(BarProgress(), 1.0f);
    // A change of fame on the open bar goes through the fame notice, while the first check covered
    // the state at opening.
    SetFame(51);
    EXPECT_FLOAT_EQ(BarProgress(), 1.0f);
    EXPECT_FLOAT_EQ(_bar->PreviousFame(), 51.0f);
    // A rank record made after the fame came, as the ranks that a large gain reaches are.
    _bar->OnRankSaveDataAdded(std::nullopt);
    // The notice of a new rank works the fill out as well, and has to come to the same full bar as
    // the notice of fame did.
    EXPECT_FLOAT_EQ(BarProgress(), 1.0f) << "an empty bar would read as no fame at all";
}

} // namespace

} // namespace Quill::Testing
