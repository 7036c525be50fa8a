#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// Tells whoever finds it on an object where that object's figure is.
class SkeletonRendererProvider final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonRendererProvider>& type);

    const Handle<WorldSkeleton>& GetSkeletonRenderer() const { return _skeletonRenderer; }

private:
    Handle<WorldSkeleton> _skeletonRenderer;
};

using ISkeletonRendererProvider = SkeletonRendererProvider;

} // namespace Quill::SpineExtensions
