#pragma once

#include "Engine/Input/Collider2D.h"
#include "Vellum/Core/Touch/HitTesting/RaycasterBase.h"

#include <span>
#include <vector>

namespace Quill::Vellum {

/// A hit tester that looks for 2D colliders within a range of depths, which is only z = 0 unless content widens it.
class Raycaster2D : public RaycasterBase {
public:
    static void Describe(TypeBuilder<Raycaster2D>& type);

protected:
    /// A view of the result buffer, good until the next query.
    using Hits = std::span<Handle<Collider2D>>;

    bool IsVerbose() const { return _verbose; }

    /// On the camera's own plane.
    Vec3 ToWorld(Vec2 screenPoint);
    Hits Overlap(const ConvexShape& shape, const Handle<Collider2D>& excluded = nullptr);

private:
    void AllocateResults(std::size_t count) override { _hitResults.assign(count, nullptr); }

    float _minDepth = 0.0f;
    float _maxDepth = 0.0f;
    bool _verbose = false;
    std::vector<Handle<Collider2D>> _hitResults;
};

} // namespace Quill::Vellum
