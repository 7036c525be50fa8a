#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IWaypoint.h"

namespace Quill::FW2 {

/// A point on the shop floor that visitors walk to: where they appear, where they leave, where a pest roams.
class WaypointBehaviour final : public BaseBehaviour, public virtual IWaypoint {
public:
    Handle<Engine::Transform> Transform() const override { return GetTransform(); }
};

} // namespace Quill::FW2
