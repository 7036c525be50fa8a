/*
 * Registers the data and meta instantiators with their activators, and holds the check that
 * decides whether an activator hands out its new record.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/ManagedTypeInstantiator.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

QUILL_REGISTER(ManagedDataInstantiator, BaseBehaviour);
QUILL_REGISTER(ManagedMetaInstantiator, BaseBehaviour);
QUILL_REGISTER(ManagedDataActivator, ManagedDataInstantiator);
QUILL_REGISTER(ManagedMetaActivator, ManagedMetaInstantiator);

bool CheckManagedType(RecordType type, RecordType managed) {
    if (type.Is(managed)) {
        return true;
    }
    // The message names the wanted interface, not the failing type; the activator then returns an
    // empty reference.
    Log::Error(Format("Type is not an {0} type.", managed.FullName()));
    return false;
}

} // namespace Quill::Trellis
