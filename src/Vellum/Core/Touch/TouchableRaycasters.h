#pragma once

#include "Engine/Input/ColliderWorld.h"
#include "Vellum/Core/Touch/HitTesting/Raycaster2D.h"

#include <span>
#include <vector>

namespace Quill::Vellum {

/// Finds the touchable whose 3D collider the camera's ray meets first.
class TouchableRaycaster final : public RaycasterBase, public ITouchableRaycaster {
public:
    static void Describe(TypeBuilder<TouchableRaycaster>& type);

    bool TryHit(Vec2 screenPoint, Handle<ITouchable>& hit) override;
    bool TryHit(const Handle<ITouchable>& target, Vec2 screenPoint) override;

private:
    void AllocateResults(std::size_t count) override { _hitResults.assign(count, {}); }
    std::span<RayHit> CastRay(Vec2 screenPoint);

    float _distance = 100.0f;
    std::vector<RayHit> _hitResults;
};

/// Of the touchables with a 2D collider under the point, finds the one whose object is nearest, however they are drawn.
class TouchableRaycaster2D final : public Raycaster2D, public ITouchableRaycaster {
public:
    bool TryHit(Vec2 screenPoint, Handle<ITouchable>& hit) override;
    bool TryHit(const Handle<ITouchable>& target, Vec2 screenPoint) override;
};

} // namespace Quill::Vellum
