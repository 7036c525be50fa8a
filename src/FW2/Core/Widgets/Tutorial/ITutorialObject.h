#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// Something that a tutorial step can point at or light up, which offers itself under its key.
class ITutorialObject : public virtual Object {
public:
    virtual std::string Key() const = 0;
    /// The key with the identifier of a list cell straight after it; steps name their targets by it.
    virtual std::string InputKey() const = 0;
    virtual bool IsWorldSpace() const = 0;
    virtual Handle<SceneObject> TargetObject() const = 0;
    virtual Handle<Transform> TargetObjectTransform() const = 0;

    virtual void Initialize() = 0;
    virtual void ResetToOriginalValues() = 0;
    virtual void OnHighlightApplied(bool interactable) = 0;
    virtual void OnHighlightRemoved() = 0;
    virtual Observable<Handle<ITutorialObject>> OnHighlightAppliedAsObservable() const = 0;
    virtual Observable<Handle<ITutorialObject>> OnHighlightRemovedAsObservable() const = 0;
};

} // namespace Quill::FW2
