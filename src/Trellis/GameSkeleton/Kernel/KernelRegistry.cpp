/*
 * Keeps two records side by side: the list of members, and a map from type key to the member that
 * answers for it. Registering fills both and unregistering clears both, while lookup by key reads
 * only the map. A member can be in the list although another holds some of its keys.
 */
#include "Trellis/GameSkeleton/Kernel/KernelRegistry.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

void KernelRegistry::Register(Component& member, const TypeKeys& keys, const Handle<SceneObject>& home) {
    if (IsRegistered(member)) {
        Log::Warning(Format(_messages.alreadyRegistered, member.ToString()));
        return;
    }
    for (const TypeInfo* key : keys) {
        if (Find(*key)) {
            Log::Warning(Format(_messages.keyTaken, member.ToString(), key->FullName()));
        } else if (member.GetType().IsA(key->Info())) {
            _registeredTypes[key] = &member;
        } else {
            Log::Warning(
                Format(_messages.keyIncompatible, member.ToString(), member.GetType().FullName(), key->FullName()));
        }
    }
    // Skipped when the home lies beneath the member's own object, where the move would close a
    // loop in the hierarchy.
    if (!home->IsChildOf(member.GetObject())) {
        member.GetObject()->SetParent(home);
    }
    _members.emplace_back(&member);
}

void KernelRegistry::Unregister(Component& member, bool destroyObject) {
    if (!Remove(_members, &member)) {
        Log::Warning(Format(_messages.notRegistered, member.ToString()));
        return;
    }
    // Matched by holder and not by key, so a key that another member took first stays with that
    // member.
    _registeredTypes.RemoveIf(
        [&member](const TypeInfo*, const Handle<Component>& holder) { return holder == &member; });
    if (destroyObject) {
        Destroy(member.GetObject());
    }
}

bool KernelRegistry::IsRegistered(const Component& member) const {
    return Contains(_members, &member);
}

} // namespace Quill::Trellis
