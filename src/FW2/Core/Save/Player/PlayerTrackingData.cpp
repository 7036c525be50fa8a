/*
 * Maps the profile's counters to their save keys; the values are only stored here, and the
 * counting is left to callers.
 */
#include "FW2/Core/Save/Player/PlayerTrackingData.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerTrackingData, BaseVersionedMessagePackMap);

// The keys are shorter than the members and drop the verb: "patrons" is the number unlocked,
// "upgrades" the number purchased, and "wins" the current streak value, not a total of wins.
void PlayerTrackingData::Describe(TypeBuilder<PlayerTrackingData>& type) {
    KeyTable(type)
        .Row<&PlayerTrackingData::_totalStars>("stars")
        .Row<&PlayerTrackingData::_patronsUnlocked>("patrons")
        .Row<&PlayerTrackingData::_workersUnlocked>("workers")
        .Row<&PlayerTrackingData::_keepersUnlocked>("keepers")
        .Row<&PlayerTrackingData::_questsCompleted>("quests")
        .Row<&PlayerTrackingData::_upgradesPurchased>("upgrades")
        .Row<&PlayerTrackingData::_decorationsPurchased>("decorations")
        .Row<&PlayerTrackingData::_chaptersCompleted>("chapters")
        .Row<&PlayerTrackingData::_winStreak>("wins");
}

} // namespace Quill::FW2
