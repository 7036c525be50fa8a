#pragma once

#include "Vellum/Framework/Interaction.h"

namespace Quill::Engine {
class Camera;
} // namespace Quill::Engine

namespace Quill::Vellum {

/// Finds what lies under a point of the screen.
class IRaycaster : public virtual Object {
public:
    virtual Handle<Engine::Camera> Camera() = 0;

    /// Must come before the first search.
    virtual void Initialize() = 0;
};

/// A hit tester for one kind of thing.
template <class T>
class ITypedRaycaster : public virtual IRaycaster {
public:
    /// The best `T` there, unless UI is in the way.
    virtual bool TryHit(Vec2 screenPoint, Handle<T>& hit) = 0;

    /// Whether `target` is there at all, whatever covers or refuses it.
    virtual bool TryHit(const Handle<T>& target, Vec2 screenPoint) = 0;
};

using ITouchableRaycaster = ITypedRaycaster<ITouchable>;

} // namespace Quill::Vellum
