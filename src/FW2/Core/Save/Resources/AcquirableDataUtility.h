#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

/// When a patron or a worker counts as the player's. A record alone is not enough: the roster also keeps records, with
/// the channel `Unacquired` and level 0, for those who were only met.
namespace Quill::FW2::AcquirableDataUtility {

/// False without a record.
bool IsDataAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition);

/// Lifts a level that is too low to the starting one, and replaces the channel `Unacquired`. Says whether it did
/// either, so it is usually false for a record that the inventory has just made.
bool TryAcquireDataIfNotAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition,
                                 const IAcquisitionChannel* channel);

} // namespace Quill::FW2::AcquirableDataUtility
