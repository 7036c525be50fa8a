/*
 * Holds the part of component look-up that needs no template, a walk over the tree that hands each
 * component to a type-testing visitor, and the functions that destroy elements later or at once.
 */
#include "Engine/Scene/SceneElement.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

Handle<Transform> SceneElement::GetTransform() const {
    return _object->_transform;
}

Handle<RectTransform> SceneElement::GetRectTransform() const {
    return _object->Rectangle();
}

bool SceneElement::Search(Reach reach, Inactive inactive, void* results, Visitor visit) const {
    const SceneObject& object = *_object;
    for (const Ref<Component>& component : object.Components()) {
        if (visit(*component, results)) {
            return true;
        }
    }
    // Upwards, `inactive` is only passed along: ancestors that are switched off are searched too.
    if (reach == Reach::Up) {
        return object.ParentNode() && object.ParentNode()->Search(reach, inactive, results, visit);
    }
    if (reach == Reach::Down) {
        for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
            // Skipping leaves out a switched-off child with all below it. The object where the
            // search starts is not tested.
            if ((child->IsActiveSelf() || inactive == Inactive::Include) &&
                child->Search(reach, inactive, results, visit)) {
                return true;
            }
        }
    }
    return false;
}

void SceneElement::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingComponentError("\"" + _object->Path() + "\" has no " + ShortTypeName(type) + ".");
}

void Destroy(const Handle<SceneElement>& element) {
    if (element) {
        Global<FrameLoop>().DestroyAtEndOfFrame(element);
    }
}

void Destroy(const Handle<SceneElement>& element, float delaySeconds) {
    // The handle is tested again when the delay is over, so an element destroyed in the meantime
    // is passed over.
    Global<Scheduler>().After({.frames = 0, .seconds = delaySeconds}, [element] { Destroy(element); });
}

void DestroyImmediately(const Handle<SceneElement>& element) {
    if (!element) {
        return;
    }
    const Ref<SceneObject> object = element->GetObject();
    // A scene object's `_object` is itself, which tells it from a component.
    if (element == object) {
        object->DestroyTree();
    } else {
        object->RemoveComponent(*element.Cast<Component>());
    }
}

} // namespace Quill::Engine
