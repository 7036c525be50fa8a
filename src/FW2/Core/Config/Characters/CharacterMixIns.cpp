/*
 * Binds the fields of the three character mix-ins to their keys, and passes initialisation on to a
 * character's own resource catalog.
 */
#include "FW2/Core/Config/Characters/CharacterMixIns.h"

namespace Quill::FW2 {

void StartingLevelMixIn::Describe(TypeBuilder<StartingLevelMixIn>& type) {
    type.Field<&StartingLevelMixIn::_startingLevel>("startingLevel");
}

void OwnResourcesMixIn::Describe(TypeBuilder<OwnResourcesMixIn>& type) {
    type.Field<&OwnResourcesMixIn::_resources>("resources");
}

// A character without resources counts as initialised; otherwise it would stay unready for ever,
// as Initialize has nothing to do for it.
bool OwnResourcesMixIn::IsInitialized() const {
    const Ref<IResourceCatalog> resources = Resources();
    return !resources || resources->IsInitialized();
}

void OwnResourcesMixIn::Initialize() {
    if (const Ref<IResourceCatalog> resources = Resources()) {
        resources->Initialize();
    }
}

void MovementMixIn::Describe(TypeBuilder<MovementMixIn>& type) {
    type.Field<&MovementMixIn::_movementSpeed>("movementSpeed").Field<&MovementMixIn::_movementCurve>("movementCurve");
}

} // namespace Quill::FW2
