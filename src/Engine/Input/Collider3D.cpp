/*
 * Finds where a ray enters a box by taking the ray into the object's local space, where the box
 * lies along the axes, and enters enabled boxes in ColliderWorld for its ray casts.
 */
#include "Engine/Input/Collider3D.h"

#include "Engine/Core/Global.h"
#include "Engine/Input/ColliderWorld.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Engine {

QUILL_REGISTER(Collider3D, Component);

void Collider3D::Describe(TypeBuilder<Collider3D>& type) {
    type.Field<&Collider3D::_offset>("offset").Field<&Collider3D::_size>("size");
}

Vec3 Collider3D::WorldCenter() const {
    return GetTransform()->TransformPoint(_offset);
}

std::optional<float> Collider3D::DistanceAlong(Vec3 origin, Vec3 direction) const {
    const Matrix toLocal = GetTransform()->WorldToLocal();
    const Vec3 start = TransformPoint(toLocal, origin) - _offset;
    // The 0 keeps translation out of the direction. It is not normalized, so the result still
    // counts lengths of the caller's direction when the object is scaled.
    const Vec3 step = toLocal * Vec4(direction, 0.0f);
    if (step == Vec3(0.0f)) {
        return std::nullopt;
    }
    // The ray is inside the box while it is between the two faces of every axis.
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = _size[axis] / 2.0f;
        if (step[axis] != 0.0f) {
            const float toLowerFace = (-half - start[axis]) / step[axis];
            const float toUpperFace = (half - start[axis]) / step[axis];
            // With size 1, a start at -2 and a step of 1, the faces lie at 1.5 and 2.5; a negative
            // step swaps them, hence min and max.
            entry = std::max(entry, std::min(toLowerFace, toUpperFace));
            exit = std::min(exit, std::max(toLowerFace, toUpperFace));
        } else if (std::abs(start[axis]) > half) {
            return std::nullopt;
        }
    }
    // A box wholly behind the start has a negative exit, less than the entry's floor of 0, and so
    // is missed.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void Collider3D::OnEnable() {
    Global<ColliderWorld>().Add(*this);
}

void Collider3D::OnDisable() {
    Global<ColliderWorld>().Remove(*this);
}

} // namespace Quill::Engine
