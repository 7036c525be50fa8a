/*
 * Forwards the became-visible signal of a renderer on the same object as an event of its own.
 */
#include "FW2/Core/Level/Wiring/OnPestVisible.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnPestVisible, BaseBehaviour);

void OnPestVisible::Describe(TypeBuilder<OnPestVisible>& type) {
    type.Field<&OnPestVisible::_onPestBecameVisible>("onPestBecameVisible");
}

void OnPestVisible::OnAwake() {
    // Looked up only on waking, so a renderer added later goes unnoticed.
    if (const Handle<Renderer> renderer = GetComponent<Renderer>()) {
        renderer->BecameVisible().Subscribe(this, [this] { _onPestBecameVisible.Raise(); });
    }
}

} // namespace Quill::FW2
