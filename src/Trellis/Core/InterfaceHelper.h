#pragma once

#include "Engine/Scene/SceneElement.h"
#include "Trellis/Fwd.h"

/// Finds components by a class or interface that may be known only at run time. No match gives nothing.
namespace Quill::Trellis::InterfaceHelper {

/// The first match on an active object of any scene.
Object* FindObject(const std::type_info& type);
/// The first match on the same object as `neighbour`.
Object* GetInterfaceComponent(const SceneElement& neighbour, const std::type_info& type);

template <class T>
Handle<T> FindObject() {
    return CheckedCast<T>(FindObject(typeid(T)));
}

template <class T>
Handle<T> GetInterfaceComponent(const SceneElement& neighbour) {
    return neighbour.GetComponent<T>();
}

} // namespace Quill::Trellis::InterfaceHelper
