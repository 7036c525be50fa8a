/*
 * Runs a booted game with a patcher in its scene and checks the two ways a preset can be applied
 * to the active save. Appending raises what is below the preset and adds what is missing, while
 * overwriting replaces the data but keeps the player id. The fixture installs the Prepared preset,
 * and its helpers read results back from the live save. One test swaps in the Further preset
 * before it appends.
 */
#include "FW2/Core/AppServices/SaveDataPatcher.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Tasks/TaskTierSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

// A player who has earned 300 coins and 40 gems, reached level 4, finished the first lesson, and claimed the first rank
// of the first chapter with its completion at a half.
constexpr const char* Preset = R"json({"$type": "PlayerSaveDataPresetAsset", "preset": {"data": {
  "level": 4,
  "inventory": {"resources": [{"$type": "CoinData", "key": "coin", "quantity": 250, "consumed": 50},
                              {"$type": "GemData", "key": "gem", "quantity": 40}]},
  "onboarding": {"tutorials": ["first_brew"]},
  "progress": {"seasons": [{"key": "s01", "num": 1, "chapters": [{"key": "c01", "chapter_num": 1, "completion": 5000,
    "ranks": [{"key": "rank_1", "rank_num": 1, "claimed": true}]}]}]}}}})json";

class SaveDataPatcherTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        AddFile("Prepared.json", Preset);
        LoadGameScene(GameScene::Tutorial, R"json({"/Patcher": {"SaveDataPatcher": {"dataPresetAsset": "@Prepared",
            "onDataAppended": "/Appended:SetActive(true)"}}, "/Appended": {"active": false}})json");
    }

    Handle<SaveDataPatcher> Patcher() const { return Find<SaveDataPatcher>("Patcher"); }

    // Gives -1 for a resource the save has no entry for, which tells a missing one from one held
    // at zero.
    static int Held(const std::string& key) {
        Ref<CountableResourceData> resource;
        return Save()->Inventory()->Resources().TryGetData(key, resource) ? resource->Quantity() : -1;
    }

    // Null when the save has no season s01, since the chapter is then never looked up.
    static Ref<ChapterSaveData> FirstChapter() {
        Ref<ISeasonSaveData> season;
        Ref<IChapterSaveData> chapter;
        if (Save()->Progress()->TryGetSeason("s01", season)) {
            season->TryGetChapter("c01", chapter);
        }
        return chapter;
    }

    // Awaits one append and checks that the callback runs while Appended is still inactive, that
    // is, before onDataAppended activates it. If the callback never ran, heard would stay empty
    // and the check would fail as well. Appended is switched off again at the end so that a test
    // can call this more than once.
    void Append() {
        std::string heard;
        // The callback writes to a local by reference, so the task has to finish before this
        // function returns, hence the Await below.
        const Task<> append = Patcher()->AppendDataPresetToActivePlayerData(
            [&] { heard = Find("Appended")->IsActiveSelf() ? "late" : "first"; });
        Await(append);
        EXPECT_EQ(heard, "first") << "the callback comes before the event";
        EXPECT_TRUE(Find("Appended")->IsActiveSelf());
        Find("Appended")->SetActive(false);
    }
};

TEST_F(SaveDataPatcherTest, RaisesWhatIsBelowThePresetAndAddsWhatIsMissing) {
    Append();
    EXPECT_EQ(Save()->Level(), 4);
    // 250 held plus 50 consumed in the preset make the 300.
    EXPECT_EQ(Held("coin"), 300) << "the coins earned in the preset, spent or not";
    EXPECT_EQ(Held("gem"), 40);
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_brew"));
    const Ref<ChapterSaveData> chapter = FirstChapter();
    ASSERT_TRUE(chapter);
    // The preset stores completion as 5000 and it reads back as 0.5, so the stored number counts
    // ten-thousandths.
    EXPECT_FLOAT_EQ(chapter->CompletionProgress(), 0.5f);
    Ref<IRankSaveData> rank;
    ASSERT_TRUE(chapter->TryGetRank(1, rank));
    EXPECT_TRUE(rank->IsClaimed());

    // A second time with the same preset changes nothing.
    Append();
    // Still 300 and not 600: appending lifts the quantity up to the preset's total instead of
    // adding that total to it.
    EXPECT_EQ(Held("coin"), 300);
    EXPECT_EQ(Save()->Level(), 4);
}

TEST_F(SaveDataPatcherTest, WhatIsAboveThePresetStays) {
    Save()->SetLevel(9);
    Ref<CountableResourceData> coins;
    // Makes sure there is a coin entry to set, using the catalog's coin. The preset's 300 is below
    // the 500 given next, so appending must not lower it.
    Save()->Inventory()->TryInitializeResourceIfNotExists(Config()->Content()->Resources()->GetResource("coin"), coins);
    coins->SetQuantity(500);
    Append();
    EXPECT_EQ(Save()->Level(), 9);
    EXPECT_EQ(Held("coin"), 500);
}

TEST_F(SaveDataPatcherTest, OverwriteReplacesTheSaveAndKeepsThePlayer) {
    // Copied out before the overwrite, so that the id in the replaced save has something to be
    // compared with.
    const std::string player = Save()->PlayerId();
    Save()->SetLevel(9);
    bool called = false;
    Await(Patcher()->OverwriteActivePlayerDataWithDataPreset([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(Save()->Level(), 4);
    EXPECT_EQ(Save()->PlayerId(), player);
    // Overwriting reports through its callback alone; onDataAppended is not raised, so Appended
    // stays inactive.
    EXPECT_FALSE(Find("Appended")->IsActiveSelf());
}

// A patron met at a party with 12 tokens earned, and the first chapter's quest two tiers on.
constexpr const char* Further = R"json({"$type": "PlayerSaveDataPresetAsset", "preset": {"data": {
  "inventory": {"patrons": [{"key": "maple", "acquisition": 10, "level": 1,
    "resources": [{"$type": "PatronTokenData", "key": "token", "quantity": 10, "consumed": 2}]}]},
  "progress": {"seasons": [{"key": "s01", "num": 1, "chapters": [{"key": "c01", "chapter_num": 1,
    "quests": [{"key": "regulars", "progress": 10, "tiers": [
      {"idx": 0, "progress": 5, "claimed": true, "new": false}, {"idx": 1, "progress": 5, "new": true}]}]}]}]}}}})json";

TEST_F(SaveDataPatcherTest, APatronIsAcquiredAndAQuestBehindTakesThePresetsTiers) {
    AddFile("Further.json", Further);
    // Takes the place of the Prepared preset wired in the scene, so the append below works from
    // Further only.
    Patcher()->SetDataPreset(Global<AssetStore>().Load<PlayerSaveDataPresetAsset>("Further"));
    Append();
    Ref<IPatronSaveData> patron;
    ASSERT_TRUE(Save()->Inventory()->TryGetPatron("maple", patron));
    // The channel is compared by address: the preset's acquisition value 10 has to resolve to the
    // one shared Party object.
    EXPECT_EQ(patron->AcquisitionChannel(), &IAcquisitionChannel::Party);
    // 10 tokens held plus 2 consumed, counted the same way as the coins.
    EXPECT_EQ(patron->TotalAccumulatedTokens(), 12);

    Ref<IChapterQuestData> quest;
    ASSERT_TRUE(FirstChapter()->TryGetQuest("regulars", quest));
    EXPECT_EQ(quest->TotalProgress(), 10);
    ASSERT_EQ(quest->Tiers().size(), 2u);
    EXPECT_TRUE(quest->Tiers()[0]->IsClaimed());
    EXPECT_FALSE(quest->Tiers()[1]->IsClaimed());

    // Ahead of the preset, the quest keeps its own tiers.
    quest->SetTotalProgress(20);
    // With a progress of 20 against the preset's 10 the quest is ahead, so the preset's unclaimed
    // second tier must not replace this claimed one.
    quest->Tiers()[1].Cast<TaskTierSaveData>()->SetIsClaimed(true);
    Append();
    EXPECT_TRUE(quest->Tiers()[1]->IsClaimed());
    EXPECT_EQ(quest->TotalProgress(), 20);
}

} // namespace

} // namespace Quill::Testing
