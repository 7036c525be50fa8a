#pragma once

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// What a timeline's skeleton track binds to: one figure, and the steps by which the track shows a new pose at once.
class SpineSkeletonPlayableHandle : public BaseBehaviour {
public:
    Ref<Engine::SkeletonData> SkeletonData() const;
    /// Builds the figure if it is not built yet.
    Ref<Engine::Skeleton> Skeleton() const;
    Ref<Engine::SkeletonData> SkeletonDataAsset() const { return SkeletonData(); }

    virtual Handle<AnimatedSkeleton> SkeletonComponent() const = 0;
    Handle<AnimatedSkeleton> AnimationStateComponent() const { return SkeletonComponent(); }

    void UpdateSkeletonComponent(float deltaTime) const;
    void LateUpdateSkeletonComponent() const;
};

/// Binds a timeline to a figure in the world: the one it names, or else the one on its own object.
class SpineSkeletonAnimationPlayableHandle final : public SpineSkeletonPlayableHandle {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationPlayableHandle>& type);

    Handle<WorldSkeleton> SkeletonAnimation() const;
    Handle<AnimatedSkeleton> SkeletonComponent() const override { return SkeletonAnimation(); }

private:
    Handle<WorldSkeleton> _skeletonAnimation;
};

/// Binds a timeline to a figure on a canvas: the one it names, or else the one on its own object.
class SpineSkeletonGraphicPlayableHandle final : public SpineSkeletonPlayableHandle {
public:
    static void Describe(TypeBuilder<SpineSkeletonGraphicPlayableHandle>& type);

    Handle<CanvasSkeleton> SkeletonGraphic() const;
    Handle<AnimatedSkeleton> SkeletonComponent() const override { return SkeletonGraphic(); }

private:
    Handle<CanvasSkeleton> _skeletonGraphic;
};

} // namespace Quill::SpineExtensions
