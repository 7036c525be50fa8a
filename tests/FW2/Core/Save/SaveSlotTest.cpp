/*
 * Tests save slots through a booted game: what a slot's summary shows after a save and a restart,
 * and when an observer in the scene passes on the events of the current save. `SaveDiary` sits on
 * the same object as the observer and collects, in order, the entries that the observer's bindings
 * send it. Saving, loading and switching slots are asynchronous, so each is awaited before its
 * result is checked.
 */
#include "Engine/Core/Time/WallClock.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerSaveDataObserver.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

/// Notes what an observer's events are bound to.
class SaveDiary final : public BaseBehaviour {
public:
    // Makes `Note` known by name, which bindings such as ".:Note('saving')" in the scene JSON need
    // in order to call it.
    static void Describe(TypeBuilder<SaveDiary>& type) { type.Method<&SaveDiary::Note>("Note"); }

    void Note(const std::string& entry) { entries.push_back(entry); }

    std::vector<std::string> entries;
};

QUILL_REGISTER(SaveDiary, BaseBehaviour);

using SaveSlotTest = Testing::GameTest;

TEST_F(SaveSlotTest, TheSummaryOnDiskShowsTheSaveAsItWasWritten) {
    BootGame();
    const Ref<PlayerInventoryData> inventory = Save()->Inventory();
    Save()->Profile()->SetNickname("Wren");
    Save()->Progress()->SetLastUnlockedSeason(Testing::SampleSeasonKey);
    inventory->SetResource(Config()->Progression()->PlayerXP(), 30);
    inventory->SetResource(Config()->Content()->UniversalCoin(), 40);
    inventory->SetResource(Config()->Content()->UniversalGem(), 50);
    // An hour between the last change and the write keeps two times apart: the summary's timestamp
    // equals the save's own modified time, and lies before `SaveDataModifiedUTC`.
    Global<WallClock>().Skip(TimeSpan::FromHours(1));
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));

    // After a restart the summary has to come from disk, not from memory.
    Restart();
    BootGame();
    const Ref<PlayerSaveMeta> meta = Await(PlayerDataController::GetInstance()->LoadMetaFilesAsync()).at(0);
    EXPECT_EQ(meta->Nickname(), "Wren");
    EXPECT_THAT((std::array{meta->XP(), meta->Coins(), meta->CoinType(), meta->Gems()}),
                testing::ElementsAre(30, 40, 0, 50));
    EXPECT_EQ(meta->TimestampUTC(), Save()->ModifiedUTC());
    EXPECT_LT(meta->TimestampUTC(), meta->SaveDataModifiedUTC());

    // A copy from the cloud is summed up by what it holds itself, and gains no records on the way: what it has never
    // held a record of, it holds at the starting quantity, as the market and the profile would show it.
    const Ref<PlayerSaveData> bare = New<PlayerSaveData>();
    meta->Ingest(bare);
    EXPECT_EQ(meta->Gems(), Config()->Content()->UniversalGem()->StartingQuantity());
    EXPECT_EQ(meta->Gems(), 25) << "the sample's new player starts with 25 gems";
    EXPECT_EQ(meta->XP() + meta->Coins(), 0);
    // A count that makes missing records would have changed the save that it only sums up.
    EXPECT_TRUE(bare->Inventory()->Resources().empty());
}

TEST_F(SaveSlotTest, ANewSlotsSummaryGivesTheGemsThatItStartsWith) {
    BootGame();
    // A typed lookup makes no record, so this check does not spoil the state it checks.
    ASSERT_FALSE(Save()->Inventory()->GetResource<GemData>(Config()->Content()->UniversalGem()))
        << "a new save has no gem record until its gems change";
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));

    Restart();
    BootGame();
    const Ref<PlayerSaveMeta> meta = Await(PlayerDataController::GetInstance()->LoadMetaFilesAsync()).at(0);
    EXPECT_EQ(meta->Gems(), 25) << "the slot card says what the market says";
}

TEST_F(SaveSlotTest, TheObserverFollowsTheCurrentSaveWhileItIsEnabled) {
    BootGame(R"json({"/Watcher": {"SaveDiary": {}, "PlayerSaveDataObserver": {
        "onPlayerSaveDataChanged": ".:Note('changed')",
        "onPlayerSaveDataSaving": ".:Note('saving')",
        "onPlayerSaveDataSaved": ".:Note('saved')"
    }}})json");
    const Handle<PlayerSaveDataObserver> observer = Find<PlayerSaveDataObserver>("Watcher");
    std::vector<std::string>& diary = Find<SaveDiary>("Watcher")->entries;
    // Switching off and on must not pile up subscriptions: the save made while disabled goes
    // unnoted, and the next one gives exactly one pair.
    observer->SetEnabled(false);
    observer->SetEnabled(true);
    observer->SetEnabled(false);
    Await(GameSessionUtility::SaveToDiskAsync());
    observer->SetEnabled(true);
    Await(GameSessionUtility::SaveToDiskAsync());
    EXPECT_THAT(std::exchange(diary, {}), testing::ElementsAre("saving", "saved"));

    const Ref<PlayerSaveData> formerSave = Save();
    Await(PlayerDataController::GetInstance()->SetActiveSlotAsync(1));
    // The switch may bring other entries too, so only "changed" is required; emptying the diary
    // here lets the last check be exact.
    EXPECT_THAT(std::exchange(diary, {}), testing::Contains("changed"));
    // Raises an event on the save that is no longer current. A subscription left on it would add a
    // second "saving".
    formerSave->OnSaving();
    Await(GameSessionUtility::SaveToDiskAsync());
    EXPECT_THAT(diary, testing::ElementsAre("saving", "saved"));
}

} // namespace

} // namespace Quill::FW2
