/*
 * Initialises a list of config members in order, or tells whether they all are, passing over empty
 * entries.
 */
#include "FW2/Core/Data/Initialization.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

void InitializePresent(const InitializableList& members) {
    for (const Ref<IInitializable>& member : members) {
        if (member) {
            // Called even on a member that is already initialised; only `Initialized` asks first.
            member->Initialize();
        }
    }
}

bool AreInitialized(const InitializableList& members) {
    return All(members, [](const Ref<IInitializable>& member) { return !member || member->IsInitialized(); });
}

} // namespace Quill::FW2
