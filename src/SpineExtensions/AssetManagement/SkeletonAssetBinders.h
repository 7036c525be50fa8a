#pragma once

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/AssetManagement/StandardBinders.h"

namespace Quill::SpineExtensions {

/// Each of these binders rebuilds its figure, so nothing that was playing or queued carries over.
using RuntimeSkeletonDataAssetBinder = RuntimeAssetBinderOf<SkeletonData>;

/// Gives loaded data to a figure in the world.
class SkeletonAnimationSkeletonDataAssetBinder final : public RuntimeSkeletonDataAssetBinder {
public:
    static void Describe(TypeBuilder<SkeletonAnimationSkeletonDataAssetBinder>& type);

    const Handle<WorldSkeleton>& SkeletonAnimation() const { return _skeletonAnimation; }
    void BindAsset(const Handle<SkeletonData>& asset) override;

private:
    Handle<WorldSkeleton> _skeletonAnimation;
};

/// Gives loaded data to a figure on a canvas, and enables it.
class SkeletonGraphicSkeletonDataAssetBinder final : public RuntimeSkeletonDataAssetBinder {
public:
    static void Describe(TypeBuilder<SkeletonGraphicSkeletonDataAssetBinder>& type);

    const Handle<CanvasSkeleton>& SkeletonGraphic() const { return _skeletonGraphic; }
    void BindAsset(const Handle<SkeletonData>& asset) override;

private:
    Handle<CanvasSkeleton> _skeletonGraphic;
};

/// Gives a loaded material to a figure on a canvas, and enables it.
class SkeletonGraphicMaterialBinder final : public RuntimeMaterialBinder {
public:
    static void Describe(TypeBuilder<SkeletonGraphicMaterialBinder>& type);

    const Handle<CanvasSkeleton>& SkeletonGraphic() const { return _skeletonGraphic; }
    void BindAsset(const Handle<Material>& asset) override;

private:
    Handle<CanvasSkeleton> _skeletonGraphic;
};

} // namespace Quill::SpineExtensions
