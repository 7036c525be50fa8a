#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

namespace Quill::FW2 {

/// An avatar that the player owns.
class PlayerAvatarData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// A badge that the player owns.
class PlayerBadgeData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// A title that the player owns.
class PlayerTitleData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// Something owned that is of no particular kind.
class GenericAcquirableResourceData final : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;
};

/// What the player has collected in an event. No event collects anything so far.
class EventCollectionData final {};

} // namespace Quill::FW2
