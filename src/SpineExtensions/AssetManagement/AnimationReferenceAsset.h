#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Assets/Asset.h"
#include "SpineExtensions/Fwd.h"

#include <string>

namespace Quill::SpineExtensions {

/// Names one animation of one figure, so that content can point at it: {"$type": "AnimationReferenceAsset",
/// "skeletonDataAsset": "@skeletons/fox.skeleton", "animationName": "wave"}.
class AnimationReferenceAsset final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationReferenceAsset>& type);

    const Handle<SkeletonData>& SkeletonDataAsset() const { return _skeletonDataAsset; }
    const std::string& AnimationName() const { return _animationName; }
    /// None when the figure has no animation of that name.
    Ref<SkeletonClip> Animation() const;

private:
    Handle<SkeletonData> _skeletonDataAsset;
    std::string _animationName;
};

} // namespace Quill::SpineExtensions
