/*
 * Tests what a tutorial step does to the game through its modifications: coins, input delay,
 * buttons, quest tiers and vouchers. A step is either read from JSON, its list then applied in
 * order by ApplyMods, or made empty and given a modification by AddModification, which applies it
 * at once. The results are read back from the step itself and from the player's save, so the tests
 * compare with values taken before the change.
 */
#include "Engine/Core/Json.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Controls/Button.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialModifications.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

using Testing::GameTest;

class TutorialModificationTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        _season = Config()->Content()->Seasons()->GetDefinition(Testing::SampleSeasonKey);
    }

    // Hides GameTest's own Step, which runs frames; the tests of this class let time pass by
    // StepSeconds and Await instead.
    static Ref<Tutorial::TutorialStep> Step(const std::string& json) {
        return ReadJson<Ref<Tutorial::TutorialStep>>(Json::Parse(json));
    }

    // Coins are held per season. The scripts name the season as s01, so the sums in the tests hold
    // only while SampleSeasonKey means that same season.
    int Coins() const { return Save()->Inventory()->GetCoinsForSeason(_season); }

    static Ref<ResourceDefinition> Resource(const std::string& key) {
        return Config()->Content()->Resources()->GetResource(key);
    }

    Ref<ISeasonDefinition> _season;
};

// The list is worked through in order, and the delay of 1000 ms holds back only what stands after
// it: the coins come at once, the input delay of 250 a second later.
TEST_F(TutorialModificationTest, AModificationAfterADelayIsAppliedOnlyWhenTheDelayIsOver) {
    const Ref<Tutorial::TutorialStep> step = Step(R"({"modifications": [
        {"$type": "TutorialModifyCoinsModification", "season": "@config/seasons/s01", "amount": 30,
         "triggerCoinVFX": true},
        {"$type": "TutorialModDelayModification", "inputDelay": 1000},
        {"$type": "TutorialInputDelayModification", "inputDelay": 250}]})");
    const int coins = Coins();
    // The task is kept rather than awaited, so that the checks below see the step while its delay
    // is still running.
    const Task<> applying = step->ApplyMods({});
    EXPECT_EQ(Coins(), coins + 30) << "What comes before the first delay is applied inside the call.";
    EXPECT_TRUE(step->ModifiesCoins());
    EXPECT_EQ(step->InputDelay(), 0);
    EXPECT_TRUE(step->HasModification<TutorialInputDelayModification>())
        << "A listed modification is found before it is applied.";

    // 0.9 s is just short of the 1000 ms delay, so the input delay must still be 0; awaiting the
    // task then runs out the rest.
    StepSeconds(0.9f);
    EXPECT_EQ(step->InputDelay(), 0);
    Await(applying);
    EXPECT_EQ(step->InputDelay(), 250);
}

TEST_F(TutorialModificationTest, TheFirstHolderOfATypeKeepsItAndRemovalTakesTheLast) {
    const Ref<Tutorial::TutorialStep> step = Step(R"({"modifications": [
        {"$type": "TutorialInputDelayModification", "inputDelay": 100},
        {"$type": "TutorialInputDelayModification", "inputDelay": 200}]})");
    std::vector<int> removed;
    // Subscribed before anything is removed, as the removal further down is told only by this
    // event.
    step->OnModificationRemovedAsObservable().Subscribe(this, [&removed](const Ref<ITutorialModification>& mod) {
        removed.push_back(mod.Cast<TutorialInputDelayModification>()->inputDelay);
    });
    Await(step->ApplyMods({}));
    // The later modification overwrites the earlier one: 200, not the sum of 300.
    EXPECT_EQ(step->InputDelay(), 200) << "Both were added, in list order.";
    EXPECT_EQ(step->GetModification<TutorialInputDelayModification>()->inputDelay, 100);

    // Lookup and removal work from opposite ends: GetModification gave the 100 that was added
    // first, and this takes the 200 that was added last.
    step->RemoveModification<TutorialInputDelayModification>();
    EXPECT_EQ(removed, std::vector<int>{200});
    EXPECT_EQ(step->Modifications().size(), 2u) << "The list itself stays.";
}

TEST_F(TutorialModificationTest, ButtonsStayOffAfterAStepThatKeepsItsModifications) {
    LoadGameScene(GameScene::VenueHub, R"({"/Canvas": {"Canvas": {}, "/Play": {"Image": {}, "Button": {}}}})");
    const Handle<Button> play = Find<Button>("Play");
    // The same script runs with each value of clearModsAfterStep; after ClearMods the button is on
    // again only where the flag is true.
    for (const bool clears : {true, false}) {
        const Ref<Tutorial::TutorialStep> step =
            Step(std::string(R"({"clearModsAfterStep": )") + (clears ? "true" : "false") +
                 R"(, "modifications": [{"$type": "TutorialDisableButtonsModification"}]})");
        Await(step->ApplyMods({}));
        EXPECT_FALSE(play->Interactable());
        step->ClearMods();
        EXPECT_EQ(play->Interactable(), clears);
        // The round with false leaves the button off, so it is put back on here and neither round
        // depends on the other.
        play->SetInteractable(true);
    }
}

// Total and tier progress are each raised to the tier's target on their own, and neither is
// lowered: 3 and 3 become 5 and 5, 12 and 3 become 12 and 5, and 7 and 6 stay as they are.
TEST_F(TutorialModificationTest, AQuestTierIsMadeClaimableWithoutLoweringTheQuestsProgress) {
    const Ref<QuestDefinition> regulars = Chapter()->Config()->Quests()->GetQuest("regulars");
    const Ref<TutorialModifyQuestTierAsClaimable> claimable = New<TutorialModifyQuestTierAsClaimable>();
    claimable->seasonKey = Testing::SampleSeasonKey;
    claimable->chapterKey = "c01";
    claimable->questDefinition = regulars;
    claimable->tierIndex = 0;

    struct Case {
        std::int64_t totalProgress;
        std::int64_t tierProgress;
        std::int64_t expectedTotal;
        std::int64_t expectedTier;
    };
    // The first tier's target is 5.
    for (const Case& test : {Case{3, 3, 5, 5}, Case{12, 3, 12, 5}, Case{7, 6, 7, 6}}) {
        Ref<IChapterQuestData> quest;
        ChapterSave()->InitializeQuest(regulars, quest);
        Ref<IQuestTierData> tier;
        quest->InitializeTier(regulars->Config()->GetTier(0), tier);
        // Both figures and the claimed flag are set anew in each round, so nothing that an earlier
        // case left behind counts.
        quest->SetTotalProgress(test.totalProgress);
        tier->SetProgress(test.tierProgress);
        // Starts as claimed, so that the check at the end proves the modification took the claim
        // back.
        tier->SetIsClaimed(true);

        Tutorial::TutorialStep step;
        step.AddModification(claimable);
        EXPECT_EQ(quest->TotalProgress(), test.expectedTotal) << "from " << test.totalProgress;
        EXPECT_EQ(tier->Progress(), test.expectedTier) << "from " << test.tierProgress;
        EXPECT_FALSE(tier->IsClaimed());
    }
}

TEST_F(TutorialModificationTest, VouchersAreAddedToAHoldingOrMakeOneWithoutChangingTheDefinition) {
    const Ref<ResourceDefinition> shindig = Resource("vc_shindig");
    const int startingQuantity = shindig->StartingQuantity();
    const Ref<TutorialModifyPartyVouchersModification> vouchers = New<TutorialModifyPartyVouchersModification>();
    vouchers->voucher = shindig.Cast<PartyVoucherDefinition>();
    vouchers->amount = 3;
    // The first add must meet a player without this voucher, or it would not test the making of a
    // new holding.
    ASSERT_FALSE(Save()->Inventory()->HasResource(shindig));

    Tutorial::TutorialStep step;
    step.AddModification(vouchers);
    EXPECT_EQ(Save()->Inventory()->GetResource(shindig)->Quantity(), 3);
    EXPECT_EQ(shindig->StartingQuantity(), startingQuantity)
        << "Another slot's first holding would otherwise start with the tutorial's amount.";

    // The same modification again, now onto the holding of 3 that the first add made, which gives
    // 6.
    step.AddModification(vouchers);
    EXPECT_EQ(Save()->Inventory()->GetResource(shindig)->Quantity(), 6);
}

} // namespace

} // namespace Quill::FW2
