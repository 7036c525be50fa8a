#pragma once

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

namespace Quill::SpineExtensions {

/// The controller of a figure on a canvas.
class SpineSkeletonGraphicController : public SpineSkeletonControllerOf<CanvasSkeleton> {
public:
    Handle<CanvasSkeleton> SkeletonGraphic() const { return SkeletonComponent(); }

    void Freeze(bool freeze) override;
};

} // namespace Quill::SpineExtensions
