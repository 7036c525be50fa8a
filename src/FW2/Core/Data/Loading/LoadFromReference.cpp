/*
 * Awaits an asset on the first frame and instantiates it as a child, or gives up if this component
 * is gone by then or nothing loads.
 */
#include "FW2/Core/Data/Loading/LoadFromReference.h"

namespace Quill::FW2 {

QUILL_REGISTER(LoadFromReference, BaseBehaviour);

void LoadFromReference::Describe(TypeBuilder<LoadFromReference>& type) {
    type.Field<&LoadFromReference::_reference>("reference");
}

Task<> LoadFromReference::LoadAndInstantiate() {
    const Handle<SceneObject> loaded = co_await _reference.LoadAsync<SceneObject>();
    // The component may be destroyed during the await, so this is tested before any member is
    // used.
    if (!IsAlive()) {
        co_return;
    }
    if (!loaded) {
        Log::Error("The asset reference " + _reference.Id() + " failed to load.");
        co_return;
    }
    Instantiate(loaded, {.parent = GetObject()});
}

} // namespace Quill::FW2
