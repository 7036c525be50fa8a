#pragma once

#include "FW2/Core/Save/Resources/CountableResourceData.h"

namespace Quill::FW2 {

// The class of a record is its kind: it settles the union case, and a look-up by definition tests for it.

/// The player's experience.
class PlayerXPData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The coins of one season.
class CoinData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The player's gems.
class GemData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The player's prestige medals.
class PrestigeMedalData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The vouchers that pay for one kind of party.
class PartyVoucherData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The boosters of one kind.
class BoosterData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The tickets of one event.
class EventTicketData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The rewarded ads that are left at one placement.
class IncentivizedAdTicketData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// Mana; in the inventory, that which serves in every chapter.
class ManaData : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The appetizers of one kind.
class AppetizerData : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The luck that tilts party draws.
class LuckFactorData final : public CountableResourceData {
public:
    using CountableResourceData::CountableResourceData;
};

/// A chapter's fame.
class ChapterFameData final : public CountableResourceData {
public:
    using CountableResourceData::CountableResourceData;
};

/// The keys to a chapter's level locks.
class ChapterKeyData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The mana that serves in one chapter only.
class ChapterManaData final : public ManaData {
public:
    using ManaData::ManaData;
};

/// The appetizers of one chapter.
class ChapterAppetizerData final : public AppetizerData {
public:
    using AppetizerData::AppetizerData;
};

/// A count of no particular kind. No union has a case for it.
class GenericCountableResourceData final : public CountableResourceData {
public:
    using CountableResourceData::CountableResourceData;
};

/// The same for something that is spent.
class GenericConsumableResourceData final : public ConsumableResourceData {
public:
    using ConsumableResourceData::ConsumableResourceData;
};

/// The resources that the player holds outside the chapters. A case's key is in the players' files: never change or
/// reuse one.
const RecordUnion& PlayerResourceUnion();
/// The resources that a chapter holds. A case's key is in the players' files: never change or reuse one.
const RecordUnion& ChapterResourceUnion();

} // namespace Quill::FW2
