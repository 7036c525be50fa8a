/*
 * Checks how a RankListDataProvider turns a chapter's rank definitions, fame and save records into
 * a list of claimable ranks, and what a claim then pays. Initialize names the season and chapter
 * first; after that GetRankListData(false) hands back the list built last, while true builds it
 * again from the present fame. Building also writes to the chapter save, so the tests change fame,
 * rebuild, and compare the entries with the saved records. A second fixture swaps in its own rank
 * catalog and puts a popup on a navigation stack to see how a claim's rewards are shown.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/Panels/RankListDataProvider.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

namespace {

// The sample venue has two ranks: "rank_1" with no requirement, and "rank_2" at 25 fame paying 10 gems.
class RankListDataProviderTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market, R"({"/Ranks": {"RankListDataProvider": {}}})");
        _provider = Find<RankListDataProvider>("Ranks");
    }

    // Keeps the ranks' order and their number, so one comparison catches a wrong state as well as
    // a missing or extra rank.
    static std::vector<Constants::RewardClaimability> Claimabilities(const std::vector<Ref<RankListData>>& ranks) {
        std::vector<Constants::RewardClaimability> result;
        for (const Ref<RankListData>& rank : ranks) {
            result.push_back(rank->Claimability());
        }
        return result;
    }

    // Claims are checked against a balance read beforehand, so the tests do not depend on how many
    // gems a new game starts with.
    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }

    Handle<RankListDataProvider> _provider;
};

using enum Constants::RewardClaimability;

TEST_F(RankListDataProviderTest, ReachingARankMakesItsRecordWhileTheListIsBuilt) {
    _provider->Initialize("s01", "c01");
    EXPECT_TRUE(_provider->IsInitialized());
    const std::vector<Ref<RankListData>> first = _provider->GetRankListData(false);
    EXPECT_EQ(Claimabilities(first), (std::vector{Claimable, Unclaimable, Unclaimable}))
        << "A rank with no requirement is reached.";
    // A record stands for a rank that was reached, not for one that was claimed: the first entry
    // has one while it is still to be claimed.
    EXPECT_TRUE(first[0]->RankSave());
    EXPECT_FALSE(first[1]->RankSave());
    EXPECT_TRUE(ChapterSave()->HasRank("rank_1"));

    _provider->SetFame(25);
    EXPECT_EQ(_provider->CountFame(), 25);
    EXPECT_EQ(Claimabilities(_provider->GetRankListData(false)), (std::vector{Claimable, Unclaimable, Unclaimable}))
        << "Without a reload the list is the one built last.";
    const std::vector<Ref<RankListData>> reloaded = _provider->GetRankListData(true);
    EXPECT_EQ(Claimabilities(reloaded), (std::vector{Claimable, Claimable, Unclaimable}))
        << "25 fame reaches the second rank and not the third";
    ASSERT_TRUE(reloaded[1]->RankSave());
    EXPECT_EQ(reloaded[1]->RankSave(), ChapterSave()->GetRank("rank_2"));
    _provider->Reload();
    EXPECT_EQ(_provider->GetRankListData(false)[1]->RankSave(), reloaded[1]->RankSave())
        << "Once made, the record is found rather than made again.";
}

TEST_F(RankListDataProviderTest, AClaimPaysOnceAndNeedsARecord) {
    _provider->Initialize("s01", "c01");
    const int gems = Gems();
    // No fame is set yet, so this entry is 25 fame short and is built without a record.
    const Ref<RankListData> unreached = _provider->GetRankListData(false)[1];
    unreached->ClaimRewards(nullptr);
    EXPECT_EQ(Gems(), gems) << "A rank without a record grants nothing.";

    // 30 is past the 25 that the second rank takes. The rebuild is needed: the entry fetched above
    // was made before the fame changed and still has no record to claim on.
    _provider->SetFame(30);
    const Ref<RankListData> reached = _provider->GetRankListData(true)[1];
    reached->ClaimRewards(nullptr);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_TRUE(reached->RankSave()->IsClaimed());
    EXPECT_FALSE(reached->RankSave()->IsNew());
    EXPECT_EQ(reached->Claimability(), Claimable) << "The caller rebuilds the list to see the claim.";
    EXPECT_EQ(_provider->GetRankListData(true)[1]->Claimability(), Claimed);

    // The progress bar may mark a claimed rank claimable again as it fills past it.
    reached->SetClaimability(Claimable);
    // What stops the second payment is the claimed flag on the record, since the entry itself has
    // just been set back to Claimable.
    reached->ClaimRewards(nullptr);
    EXPECT_EQ(Gems(), gems + 10) << "A claimed rank does not pay twice.";
}

TEST_F(RankListDataProviderTest, FameSeenFameAndTheChapterName) {
    _provider->Initialize("s01", "c01");
    _provider->SetFame(40);
    // The two numbers differ so that a mix-up of the fame owned and the fame last seen would show.
    _provider->SetSeenFame(12);
    EXPECT_EQ(_provider->CountFame(), 40);
    EXPECT_EQ(_provider->GetSeenFame(), 12);
    EXPECT_EQ(ChapterSave()->Session()->LastSeenFame(), 12);
    EXPECT_FALSE(_provider->GetChapterName().empty());

    // Initializing again replaces the earlier chapter. One that does not exist gives empty
    // results, with nothing left of the 40 fame or the name of the first.
    _provider->Initialize("s01", "nowhere");
    EXPECT_TRUE(_provider->GetRankListData(false).empty());
    EXPECT_EQ(_provider->CountFame(), 0);
    EXPECT_EQ(_provider->GetChapterName(), "");
}

TEST_F(RankListDataProviderTest, ResettingLeavesNoRankAndNoFame) {
    _provider->Initialize("s01", "c01");
    _provider->SetFame(30);
    _provider->SetSeenFame(30);
    // The rebuild at 30 fame makes the records of the first two ranks. Without them the zero count
    // after the reset would prove nothing.
    _provider->Reload();
    ASSERT_EQ(ChapterSave()->Ranks().size(), 2u);

    _provider->ResetData();
    // These checks come before any step, because the rebuild that follows the reset makes the
    // record of "rank_1" anew.
    EXPECT_EQ(ChapterSave()->Ranks().size(), 0u);
    EXPECT_EQ(_provider->CountFame(), 0);
    EXPECT_EQ(_provider->GetSeenFame(), 0);
    EXPECT_TRUE(StepUntil([&] { return ChapterSave()->HasRank("rank_1"); }))
        << "The list is built again after the save.";
    EXPECT_EQ(_provider->GetRankListData(false)[0]->RankSave(), ChapterSave()->GetRank("rank_1"));
}

// Enabling does not bring the season and chapter back, so Initialize has to be called again after
// the provider was disabled.
TEST_F(RankListDataProviderTest, DisablingForgetsTheInitialization) {
    _provider->Initialize("s01", "c01");
    _provider->SetEnabled(false);
    EXPECT_FALSE(_provider->IsInitialized());
    _provider->SetEnabled(true);
    EXPECT_FALSE(_provider->IsInitialized());
}

// The second rank pays two gem rewards and a medal, and the claim opens the reward popup over the screen.
class RankClaimPresentationTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The catalog is added ahead of BootGame so that the game starts with these ranks. Neither
        // lists a fame requirement, so the second can be claimed without any fame being set.
        AddFile("config/chapters/ranks.json", R"({"$type": "RankCatalogAsset", "key": "ranks", "definitions": [
            {"key": "rank_1", "fullName": "rank.1", "distinctPatrons": 2},
            {"key": "rank_2", "fullName": "rank.2", "distinctPatrons": 4, "rewards": [
                {"GemRewardConfig": "@config/resources/gem", "quantity": 50},
                {"GemRewardConfig": "@config/resources/gem", "quantity": 25},
                {"PrestigeMedalRewardConfig": "@config/resources/prestige", "quantity": 2}]}]})");
        BootGame();
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {}, "UINavigationStack": {"viewStack": ["."]},
            "/Popup": {"template": "@templates/rewards/RewardPopup"}},
          "/Ranks": {"RankListDataProvider": {"rewardPopup": "/Screen/Popup"}}})");
        Step();
        Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Popup"));
        Step();
    }
};

// The catalog lists 50 and 25 gems apart; they share one frame that reads 75, and the medals keep
// their own, which makes two frames from three rewards.
TEST_F(RankClaimPresentationTest, RewardsOfOneKindArePresentedAsOneTotal) {
    const Handle<RankListDataProvider> provider = Find<RankListDataProvider>("Ranks");
    provider->Initialize("s01", "c01");
    provider->GetRankListData(false)[1]->ClaimRewards(nullptr);
    StepSeconds(1.0f);
    std::vector<std::string> listed;
    for (const Handle<SceneObject>& frame : Find<RewardPopup>("Popup")->AddedRewards()) {
        const Handle<SceneObject> amount = frame->FindChild("Amount");
        listed.push_back(amount->GetComponent<Text>()->GetText());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"75x", "2x"}));
}

} // namespace

} // namespace Quill::FW2
