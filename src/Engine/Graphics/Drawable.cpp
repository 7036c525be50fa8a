/*
 * Keeps a drawable in the roster while it is enabled, which is where `DrawOrder` finds it, and
 * checks its object's layer against a camera's.
 */
#include "Engine/Graphics/Drawable.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(Drawable, Sortable);

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.ShownLayers().Contains(GetObject()->Layer());
}

void Drawable::OnEnable() {
    Roster<Drawable>::Join(*this);
}

void Drawable::OnDisable() {
    Roster<Drawable>::Leave(*this);
}

} // namespace Quill::Engine
