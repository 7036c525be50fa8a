/*
 * Registers the resource records and ties their classes to case numbers in two unions, one for the
 * player and one for chapters. The record classes add no fields or rows of their own, so two
 * records with the same content differ only by class. A case number has meaning only within its
 * union: 0 is experience in one and fame in the other.
 */
#include "FW2/Core/Save/Resources/ResourceRecords.h"

#include "FW2/Core/Save/Format/RecordUnion.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerXPData, ConsumableResourceData);
QUILL_REGISTER(CoinData, ConsumableResourceData);
QUILL_REGISTER(GemData, ConsumableResourceData);
QUILL_REGISTER(PrestigeMedalData, ConsumableResourceData);
QUILL_REGISTER(PartyVoucherData, ConsumableResourceData);
QUILL_REGISTER(BoosterData, ConsumableResourceData);
QUILL_REGISTER(EventTicketData, ConsumableResourceData);
QUILL_REGISTER(IncentivizedAdTicketData, ConsumableResourceData);
QUILL_REGISTER(ManaData, ConsumableResourceData);
QUILL_REGISTER(AppetizerData, ConsumableResourceData);
QUILL_REGISTER(LuckFactorData, CountableResourceData);
QUILL_REGISTER(ChapterFameData, CountableResourceData);
QUILL_REGISTER(ChapterKeyData, ConsumableResourceData);
// The chapter's mana and appetizers are registered under the player's classes, as they derive from
// them. A test that accepts derived classes therefore takes a `ChapterManaData` for a `ManaData`
// as well, so test for the chapter class first where the two must be told apart.
QUILL_REGISTER(ChapterManaData, ManaData);
QUILL_REGISTER(ChapterAppetizerData, AppetizerData);
QUILL_REGISTER(GenericCountableResourceData, CountableResourceData);
QUILL_REGISTER(GenericConsumableResourceData, ConsumableResourceData);

// The union is built on the first call and shared by later ones, so it does not depend on the
// order in which static objects of different source files are set up. Each key is written out and
// is not a position in the list: ad tickets have 100, although the case before them has 9.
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

// Built once in the same way. Chapter mana has case 2 here, while `ManaData` has case 7 in the
// player's union, so the two numberings must not be mixed.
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
