/*
 * Assigns the numeric keys that tell apart the classes stored in one mixed list. A function builds
 * its table on the first call, keeps it in a static local and returns a reference to that same
 * table from then on, so callers can hold on to it. Nothing here reads or writes a save; the
 * tables only pair keys with classes. A key has meaning only within its own table: 0 is
 * `PlayerXPData` among player resources but `ChestData` among unpackable assets.
 */
#include "FW2/Core/Save/RecordUnions.h"

#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Format/RecordUnion.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

namespace Quill::FW2 {

// Keys are written out and not taken from the position in the list, so moving a row leaves its
// class with the same key. They need not be consecutive either: 100 follows 9 here. A new class
// needs a number that no row has used before.
const RecordUnion& PlayerResourceUnion() {
    static const RecordUnion cases("IPlayerResourceData", {
                                                              RecordUnion::Of<PlayerXPData>(0),
                                                              RecordUnion::Of<CoinData>(1),
                                                              RecordUnion::Of<GemData>(2),
                                                              RecordUnion::Of<PrestigeMedalData>(3),
                                                              RecordUnion::Of<PartyVoucherData>(4),
                                                              RecordUnion::Of<BoosterData>(5),
                                                              RecordUnion::Of<EventTicketData>(6),
                                                              RecordUnion::Of<ManaData>(7),
                                                              RecordUnion::Of<AppetizerData>(8),
                                                              RecordUnion::Of<LuckFactorData>(9),
                                                              RecordUnion::Of<IncentivizedAdTicketData>(100),
                                                          });
    return cases;
}

// A timed power-up has its own case beside the plain one, so the key alone decides which class a
// record is read as.
const RecordUnion& UnpackableAssetUnion() {
    static const RecordUnion cases("IUnpackableAssetData", {
                                                               RecordUnion::Of<ChestData>(0),
                                                               RecordUnion::Of<PowerUpData>(1),
                                                               RecordUnion::Of<TimedPowerUpData>(2),
                                                               RecordUnion::Of<FriendshipTokenData>(3),
                                                               RecordUnion::Of<InfiniteManaData>(4),
                                                           });
    return cases;
}

// Chapter resources are classes apart from the player's. Mana is `ChapterManaData` under 2 here
// and `ManaData` under 7 in the player's table, so a record must be read with the table it was
// written with.
const RecordUnion& ChapterResourceUnion() {
    static const RecordUnion cases("IChapterResourceData", {
                                                               RecordUnion::Of<ChapterFameData>(0),
                                                               RecordUnion::Of<ChapterKeyData>(1),
                                                               RecordUnion::Of<ChapterManaData>(2),
                                                               RecordUnion::Of<ChapterAppetizerData>(3),
                                                           });
    return cases;
}

// Tokens and loyalty are separate records in a patron's list, told apart by 0 and 1.
const RecordUnion& PatronResourceUnion() {
    static const RecordUnion cases("IPatronResourceData", {
                                                              RecordUnion::Of<PatronTokenData>(0),
                                                              RecordUnion::Of<PatronLoyaltyData>(1),
                                                          });
    return cases;
}

// One class is enough for a table. Its key still has to stay 0, and a second class could join
// under 1 without disturbing records that exist.
const RecordUnion& WorkerResourceUnion() {
    static const RecordUnion cases("IWorkerResourceData", {
                                                              RecordUnion::Of<WorkerPPData>(0),
                                                          });
    return cases;
}

// Triggers of different kinds share one list, so adding a kind means adding a row here as well as
// writing its class. As with player resources, the keys jump from 9 to 100, and the numbers
// between are not assigned to any class.
const RecordUnion& TriggerUnion() {
    static const RecordUnion cases("ITriggerData", {
                                                       RecordUnion::Of<ScheduledTriggerData>(0),
                                                       RecordUnion::Of<DailyFortuneTriggerData>(1),
                                                       RecordUnion::Of<DailyLoginTriggerData>(2),
                                                       RecordUnion::Of<DailyOfferTriggerData>(3),
                                                       RecordUnion::Of<DailyPartyTriggerData>(4),
                                                       RecordUnion::Of<DailyQuestTriggerData>(5),
                                                       RecordUnion::Of<WeeklyChestTriggerData>(6),
                                                       RecordUnion::Of<ReturningPlayerTriggerData>(7),
                                                       RecordUnion::Of<InfiniteManaTriggerData>(8),
                                                       RecordUnion::Of<ManaRefillTriggerData>(9),
                                                       RecordUnion::Of<IncentivizedAdAllowanceTriggerData>(100),
                                                   });
    return cases;
}

// Named after a class and not an interface, unlike the other tables here. Quest, epic and daily
// quest tiers get distinct keys, so a tier found outside its task can still be matched to its
// class.
const RecordUnion& TaskTierUnion() {
    static const RecordUnion cases("TaskTierSaveData", {
                                                           RecordUnion::Of<QuestTierData>(0),
                                                           RecordUnion::Of<EpicTierData>(1),
                                                           RecordUnion::Of<DailyQuestTierData>(2),
                                                       });
    return cases;
}

// Has a single case, so a tagged save is expected to carry key 0.
const RecordUnion& PlayerSaveUnion() {
    static const RecordUnion cases("IPlayerSaveData", {RecordUnion::Of<PlayerSaveData>(0)});
    return cases;
}

} // namespace Quill::FW2
