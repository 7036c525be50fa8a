/*
 * Reads two authored JSON assets through the asset store and checks the typed values that come
 * out. Each file is added under a name and then loaded by that name without its extension, as the
 * class its "$type" gives. The checks cover nested objects, lists and enumerators written as
 * strings.
 */
#include "Engine/Assets/AssetStore.h"
#include "FW2/Core/Hub/LevelList/VenueLevelListData.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

class VenueLevelListDataTest : public Testing::EngineTest {};

TEST_F(VenueLevelListDataTest, AnAuthoredLevelListReadsWithItsChestShiftAndLimitations) {
    // The files have to be added before the loads below ask for them. Limitation strings must
    // match the enumerators' exact spelling, "NO_DEVOURVED" included.
    AddFile("list.json", R"({"$type": "VenueLevelListData", "venueName": "Cellar", "chestIndex": 4,
        "chestData": {"maxKeyCount": 5, "state": "UNLOCKED"},
        "extraShiftData": {"extraShiftIndex": 9, "coinRewardAmount": 40, "timeLimit": 90,
                           "levelLimitationList": ["STEAL"]},
        "endlessModeData": {"levelLimitationList": ["BURN"], "badgesList": ["PATRON", "TRASH"]},
        "venueLevelDataList": [{"starKeyIndex": 2, "state": "HIDDEN", "coinRewardAmount": 10, "timeLimit": 60,
                                "levelLimitationList": ["NO_DEVOURVED", "OVERSTEEP"]}],
        "levelCoinMultiplier": 1.5, "levelTimeLimitMultiplier": 0.5})");
    // Here each list entry is an object with a "limitation" field, while the lists above hold bare
    // strings.
    AddFile("limits.json", R"({"$type": "VenueLevelLimitationsData",
        "levelLimitationList": [{"limitation": "SHAPESHIFT"}]})");

    const Handle<VenueLevelListData> list = Global<AssetStore>().Load<VenueLevelListData>("list");
    EXPECT_EQ(list->VenueName(), "Cellar");
    EXPECT_EQ(list->ChestIndex(), 4);
    EXPECT_EQ(list->ChestData().MaxKeyCount(), 5);
    EXPECT_EQ(list->ChestData().State(), VenueChestState::UNLOCKED);
    EXPECT_EQ(list->ExtraShiftData().TimeLimit(), 90);
    EXPECT_THAT(list->ExtraShiftData().LevelLimitationList(), ElementsAre(LevelLimitation::STEAL));
    // ElementsAre checks order and length too, so a dropped or swapped badge fails.
    EXPECT_THAT(list->EndlessModeData().BadgesList(), ElementsAre(LevelLimitation::PATRON, LevelLimitation::TRASH));
    // This stops the test on a wrong size, because the next checks index the first entry.
    ASSERT_EQ(list->VenueLevelDataList().size(), 1u);
    EXPECT_EQ(list->VenueLevelDataList()[0].State(), VenueLevelState::HIDDEN);
    EXPECT_THAT(list->VenueLevelDataList()[0].LevelLimitationList(),
                ElementsAre(LevelLimitation::NO_DEVOURVED, LevelLimitation::OVERSTEEP));
    EXPECT_FLOAT_EQ(list->LevelCoinMultiplier(), 1.5f);
    // These pin the enumerators' numbers, which the name comparisons above can't notice changing:
    // inserting or reordering entries could shift them.
    EXPECT_EQ(static_cast<int>(LevelLimitation::TRASH), 12);
    EXPECT_EQ(static_cast<int>(VenueLevelState::COMPLETED), 5);

    const Handle<VenueLevelLimitationsData> limits = Global<AssetStore>().Load<VenueLevelLimitationsData>("limits");
    ASSERT_EQ(limits->LevelLimitationList().size(), 1u);
    EXPECT_EQ(limits->LevelLimitationList()[0].Limitation(), LevelLimitation::SHAPESHIFT);
}

} // namespace

} // namespace Quill::FW2
