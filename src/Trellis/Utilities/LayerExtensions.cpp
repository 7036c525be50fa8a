/*
 * Assigns a layer to an object and, on request, to the tree below it, where tags can exempt an
 * object or its whole subtree. The overload that takes a name resolves it once, before the walk
 * starts.
 */
#include "Trellis/Utilities/LayerExtensions.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Trellis::LayerExtensions {

void SetLayer(const Handle<SceneElement>& element, int layer, bool includeChildren) {
    SceneObject& object = *element->GetObject();
    if (object.Tag() == "KeepLayerAndChildren") {
        return;
    }
    if (object.Tag() != "KeepLayer") {
        object.SetLayer(layer);
    }
    // An object tagged "KeepLayer" gets here too: it keeps its own layer while its children still
    // change.
    if (includeChildren) {
        for (const Handle<SceneObject>& child : object.Children()) {
            SetLayer(child, layer, true);
        }
    }
}

void SetLayer(const Handle<SceneElement>& element, std::string_view layerName, bool includeChildren) {
    SetLayer(element, Global<Layers>().objects.Require(layerName), includeChildren);
}

} // namespace Quill::Trellis::LayerExtensions
