/*
 * Hashes names for cheap comparison and retires a state's behaviours.
 */
#include "Engine/Animation/Animator/StateBehaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <cstdint>

namespace Quill::Engine {

QUILL_REGISTER(StateBehaviour, Object);

int AnimatorHash(std::string_view name) {
    // FNV-1a.
    uint32_t hash = 2166136261u;
    for (const char letter : name) {
        // The cast keeps letters above 127 from being sign-extended, which would change the hash
        // wherever char is signed.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == nameHash || hash == pathHash || hash == fullPathHash;
}

void StateBehaviour::Retire() {
    // Runs before the mark is set; an exception is logged, so the mark still follows.
    LogFailureOf(this, [this] { OnDestroy(); });
    MarkDestroyed();
}

} // namespace Quill::Engine
