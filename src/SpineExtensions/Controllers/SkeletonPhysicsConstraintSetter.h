#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// Calms or restores the swinging of a figure's tails and ears, as while it is carried across the screen.
class SkeletonPhysicsConstraintSetter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonPhysicsConstraintSetter>& type);

    /// Applies its own factors, which none of the other operations changes.
    void ApplyFactors();
    void ApplyFactor(Vec2 positionInheritFactor);
    void ApplyFactor(float rotationInheritFactor);
    void DisableFactors();
    void EnableFactors();

private:
    Handle<WorldSkeleton> _skeletonAnimation;
    Vec2 _positionInheritFactor{1.0f, 1.0f};
    float _rotationInheritFactor = 1.0f;
};

} // namespace Quill::SpineExtensions
