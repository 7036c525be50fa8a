/*
 * Decides whether a record counts as acquired and turns one that was only met into an acquired
 * one. Both sides use the same lowest level, so a lifted record passes the level check.
 */
#include "FW2/Core/Save/Resources/AcquirableDataUtility.h"

#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Save/Bases/Levelled.h"

#include <algorithm>

namespace Quill::FW2::AcquirableDataUtility {

namespace {

int LowestAcquiredLevel(const IHasStartingLevel* definition) {
    // The floor is 1 even if the definition says 0, because level 0 marks those who were only met.
    // A starting level of 3 gives 3.
    return definition ? std::max(definition->StartingLevel(), 1) : 1;
}

int LowestAcquiredLevel(const Ref<IHasStartingLevel>& definition) {
    return LowestAcquiredLevel(definition.Get());
}

} // namespace

bool IsDataAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition) {
    if (!data) {
        return false;
    }
    return IsDataAcquired(data.Get(), data.As<IHasLevel>().Get(), definition.As<IHasStartingLevel>().Get());
}

bool IsDataAcquired(const IAcquirableResourceData* data, const IHasLevel* levelled,
                    const StartingLevelMixIn* definition) {
    if (!data || data->AcquisitionChannel() == &IAcquisitionChannel::Unacquired) {
        return false;
    }
    // A record without levels is judged by its channel alone. With a starting level of 3, level 2
    // fails and level 3 passes.
    return !levelled || levelled->Level() >= LowestAcquiredLevel(definition);
}

bool TryAcquireDataIfNotAcquired(const Ref<IAcquirableResourceData>& data, const Ref<IRuntimeDefinition>& definition,
                                 const IAcquisitionChannel* channel) {
    bool hasChanged = false;
    const Ref<IHasLevel> levelled = data.As<IHasLevel>();
    const Ref<IHasStartingLevel> start = definition.As<IHasStartingLevel>();
    // Only ever raises: with a starting level of 3, level 0 becomes 3 and level 5 stays.
    if (levelled && start && levelled->Level() < LowestAcquiredLevel(start)) {
        levelled->SetLevel(LowestAcquiredLevel(start));
        hasChanged = true;
    }
    // A real channel is kept, so the way the thing was first acquired survives later calls.
    // Passing `Unacquired` changes nothing.
    if (data->AcquisitionChannel() == &IAcquisitionChannel::Unacquired && channel != data->AcquisitionChannel()) {
        data->SetAcquisitionChannel(channel);
        hasChanged = true;
    }
    return hasChanged;
}

} // namespace Quill::FW2::AcquirableDataUtility
