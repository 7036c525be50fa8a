#pragma once

#include "Engine/Scene/SceneElement.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::Vellum {

/// A point that visitors walk to.
class IWaypoint : public virtual Object {
public:
    virtual Handle<Engine::Transform> Transform() const = 0;
};

} // namespace Quill::Vellum
