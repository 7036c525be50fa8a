#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Trellis/Fwd.h"

#include <typeinfo>

namespace Quill::Trellis {

// What views, stacks and tab groups share in getting hold of the thing that they are to put on screen.

[[noreturn]] void ThrowNotPresentable(const SceneObject& object, const std::type_info& protocol);

/// The object's `T`. Without one it throws a `MissingComponentError` that names `Protocol`.
template <class T, class Protocol = T>
Handle<T> RequirePresentable(const Handle<SceneObject>& object) {
    const Handle<T> component = object->GetComponent<T>();
    if (!component) {
        ThrowNotPresentable(*object, typeid(Protocol));
    }
    return component;
}

/// An instance of the template that is given back to the asset store when it is destroyed.
Task<Handle<SceneObject>> LoadPresentableAsync(AssetReference reference, Placement placement);

} // namespace Quill::Trellis
