#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

/// When a patron or a worker counts as the player's. A record alone is not enough: the roster also keeps records, with
/// the channel `Unacquired` and level 0, for those who were only met.
namespace Quill::FW2::AcquirableDataUtility {

/// False without a record.
bool IsDataAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition);

/// Lifts a level that is too low to the starting one, and replaces the channel `Unacquired`. Says whether it did
/// either.
bool TryMarkAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition,
                     const IAcquisitionChannel* channel);

/// Hands out the record, acquired or not, having `source` make it if there is none.
template <class TSource, class TDefinition, class TData>
bool TryAcquireDataIfNotExists(const Ref<IGameProgressionConfig>& config, TSource& source,
                               const TDefinition& definition, const IAcquisitionChannel* channel, Ref<TData>& data) {
    return source.TryGetData(definition->Key(), data) || source.TryAcquireData(config, definition, channel, data);
}

/// True only when the record had to be changed, so usually false for one that this call has just made.
template <class TSource, class TDefinition, class TData>
bool TryAcquireDataIfNotAcquired(const Ref<IGameProgressionConfig>& config, TSource& source,
                                 const TDefinition& definition, const IAcquisitionChannel* channel, Ref<TData>& data) {
    return TryAcquireDataIfNotExists(config, source, definition, channel, data) &&
           TryMarkAcquired(data, definition, channel);
}

} // namespace Quill::FW2::AcquirableDataUtility
