/*
 * Binds a string key to each field of the level list records. The two assets are the roots, and
 * the other records are plain structs held by value inside them, each with its own description.
 * The keys are literals, so renaming a C++ member leaves its key as it was.
 */
#include "FW2/Core/Hub/LevelList/VenueLevelListData.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelListData, Asset);
QUILL_REGISTER(VenueLevelLimitationsData, Asset);

void VenueLevelData::Describe(TypeBuilder<VenueLevelData>& type) {
    type.Field<&VenueLevelData::_starKeyIndex>("starKeyIndex")
        .Field<&VenueLevelData::_state>("state")
        .Field<&VenueLevelData::_coinRewardAmount>("coinRewardAmount")
        .Field<&VenueLevelData::_timeLimit>("timeLimit")
        .Field<&VenueLevelData::_levelLimitationList>("levelLimitationList");
}

// The "state" key here holds a VenueChestState starting at LOCKED, whereas a level's "state" is a
// VenueLevelState starting at INVALID.
void VenueChestData::Describe(TypeBuilder<VenueChestData>& type) {
    type.Field<&VenueChestData::_maxKeyCount>("maxKeyCount").Field<&VenueChestData::_state>("state");
}

void ExtraShiftData::Describe(TypeBuilder<ExtraShiftData>& type) {
    type.Field<&ExtraShiftData::_extraShiftIndex>("extraShiftIndex")
        .Field<&ExtraShiftData::_coinRewardAmount>("coinRewardAmount")
        .Field<&ExtraShiftData::_timeLimit>("timeLimit")
        .Field<&ExtraShiftData::_levelLimitationList>("levelLimitationList");
}

// Both lists hold LevelLimitation values, so one enumerator can stand as a rule in the first and a
// badge in the second.
void EndlessModeData::Describe(TypeBuilder<EndlessModeData>& type) {
    type.Field<&EndlessModeData::_levelLimitationList>("levelLimitationList")
        .Field<&EndlessModeData::_badgesList>("badgesList");
}

// The limitation starts as BREAK, so an entry left at its default looks the same as one meant for
// BREAK.
void LimitationData::Describe(TypeBuilder<LimitationData>& type) {
    type.Field<&LimitationData::_limitation>("limitation")
        .Field<&LimitationData::_limitationTemplate>("limitationTemplate");
}

// The multipliers are stored beside the levels and not applied by the accessors. They start at 0,
// not 1, so scaling a reward of 50 by an unset one gives 0.
void VenueLevelListData::Describe(TypeBuilder<VenueLevelListData>& type) {
    type.Field<&VenueLevelListData::_venueName>("venueName")
        .Field<&VenueLevelListData::_chestIndex>("chestIndex")
        .Field<&VenueLevelListData::_chestData>("chestData")
        .Field<&VenueLevelListData::_extraShiftData>("extraShiftData")
        .Field<&VenueLevelListData::_endlessModeData>("endlessModeData")
        .Field<&VenueLevelListData::_venueLevelDataList>("venueLevelDataList")
        .Field<&VenueLevelListData::_levelCoinMultiplier>("levelCoinMultiplier")
        .Field<&VenueLevelListData::_levelTimeLimitMultiplier>("levelTimeLimitMultiplier");
}

void VenueLevelLimitationsData::Describe(TypeBuilder<VenueLevelLimitationsData>& type) {
    // Same key as in the level records, but the elements here are LimitationData pairs, not bare
    // enumerators.
    type.Field<&VenueLevelLimitationsData::_levelLimitationList>("levelLimitationList");
}

} // namespace Quill::FW2
