#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Quill::Engine {

/// A box that ray casts find while it is active and enabled.
class Collider3D final : public Component {
public:
    static void Describe(TypeBuilder<Collider3D>& type);

    Vec3 WorldCenter() const;

    /// How many lengths of `direction` lead from `origin` to the box: 0 from inside, nothing for a miss.
    std::optional<float> DistanceAlong(Vec3 origin, Vec3 direction) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _offset;
    Vec3 _size{1.0f};
};

} // namespace Quill::Engine
