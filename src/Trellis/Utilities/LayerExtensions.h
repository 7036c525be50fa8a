#pragma once

#include "Engine/Scene/SceneElement.h"
#include "Trellis/Fwd.h"

#include <string_view>

namespace Quill::Trellis {

namespace LayerExtensions {

/// Puts an object, or a component's object, on a layer. An object tagged "KeepLayer" keeps its own, and one tagged
/// "KeepLayerAndChildren" keeps those of all below it too.
void SetLayer(const Handle<SceneElement>& element, int layer, bool includeChildren);

/// Throws `FormatError` for a name that the project does not list.
void SetLayer(const Handle<SceneElement>& element, std::string_view layerName, bool includeChildren);

} // namespace LayerExtensions

namespace GameObjectExtensions = LayerExtensions;
namespace BehaviourExtensions = LayerExtensions;

} // namespace Quill::Trellis
