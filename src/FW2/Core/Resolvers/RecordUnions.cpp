/*
 * Defines which concrete record types may stand behind each of three resource interfaces in
 * serialized data, and under which key. Each table is built on the first call and shared from then
 * on, and callers get a reference to that one instance.
 */
#include "FW2/Core/Resolvers/RecordUnions.h"

#include "FW2/Core/Resolvers/RecordUnion.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"

namespace Quill::FW2 {

// The keys are part of the stored data: a CoinData is written as an array of 1 and its payload.
// Renumbering a case would make existing data read as another type, or as null if the key is gone.
// Cases are found by key and not by position, so the jump from 9 to 100 needs no filler entries.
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

// Keys count only within their own table: 0 is a ChestData here but a PlayerXPData among the
// player resources. Data must therefore be read with the same union that wrote it.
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

// The chapter's mana and appetizers are types of their own, with keys 2 and 3, apart from the
// player's ManaData and AppetizerData, which use 7 and 8.
const RecordUnion& ChapterResourceUnion() {
    static const RecordUnion cases("IChapterResourceData", {
                                                               RecordUnion::Of<ChapterFameData>(0),
                                                               RecordUnion::Of<ChapterKeyData>(1),
                                                               RecordUnion::Of<ChapterManaData>(2),
                                                               RecordUnion::Of<ChapterAppetizerData>(3),
                                                           });
    return cases;
}

} // namespace Quill::FW2
