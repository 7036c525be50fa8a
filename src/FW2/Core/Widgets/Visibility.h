#pragma once

#include "Engine/Scene/SceneObject.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// Shows or hides an object that content may have left out.
inline void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// Shows or hides the object of a component that content may have left out.
template <class TComponent>
void SetShown(const Handle<TComponent>& component, bool shown) {
    if (component) {
        component->GetObject()->SetActive(shown);
    }
}

} // namespace Quill::FW2
