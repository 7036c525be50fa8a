#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

namespace Quill::SpineExtensions {

/// The controller of a figure in the world.
class SpineSkeletonAnimationController : public SpineSkeletonControllerOf<WorldSkeleton> {
public:
    Handle<WorldSkeleton> SkeletonAnimation() const { return SkeletonComponent(); }

    void Freeze(bool freeze) override;
};

} // namespace Quill::SpineExtensions
