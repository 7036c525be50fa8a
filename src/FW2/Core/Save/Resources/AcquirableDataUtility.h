#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

namespace Quill::FW2 {
class IHasLevel;
class StartingLevelMixIn;
} // namespace Quill::FW2

/// When a patron or a worker counts as the player's. A record alone is not enough: the roster also keeps records, with
/// the channel `Unacquired` and level 0, for those who were only met.
///
/// A source is the collection that holds the records of one kind: it answers `TryGetData(key, data)` and
/// `TryAcquireData(config, definition, channel, data)`.
namespace Quill::FW2::AcquirableDataUtility {

/// False without a record.
bool IsDataAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition);

/// The same rule for a caller that has already seen the record as levelled, or not, and the definition as having a
/// starting level, or not: working that out at run time costs more than the rest of the rule.
bool IsDataAcquired(const IAcquirableResourceData* data, const IHasLevel* levelled,
                    const StartingLevelMixIn* definition);

/// Lifts a level that is too low to the starting one, and replaces the channel `Unacquired`. Says whether it did
/// either, so it is usually false for a record that the inventory has just made.
bool TryAcquireDataIfNotAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition,
                                 const IAcquisitionChannel* channel);

/// Hands out the record that the source holds for the definition, acquired or not, or has the source acquire one.
/// False, with no record, only when the source refuses.
template <class TConfig, class TSource, class TDefinition, class TData>
bool TryAcquireDataIfNotExists(const Ref<TConfig>& config, TSource& source, const Ref<TDefinition>& definition,
                               const IAcquisitionChannel* channel, Ref<TData>& data) {
    if (source.TryGetData(definition->Key(), data) || source.TryAcquireData(config, definition, channel, data)) {
        return true;
    }
    data = nullptr;
    return false;
}

/// Finds or acquires the record as above, then acquires it if it was only met. Says whether that changed it.
template <class TConfig, class TSource, class TDefinition, class TData>
bool TryAcquireDataIfNotAcquired(const Ref<TConfig>& config, TSource& source, const Ref<TDefinition>& definition,
                                 const IAcquisitionChannel* channel, Ref<TData>& data) {
    return TryAcquireDataIfNotExists(config, source, definition, channel, data) &&
           TryAcquireDataIfNotAcquired(data, definition, channel);
}

} // namespace Quill::FW2::AcquirableDataUtility
