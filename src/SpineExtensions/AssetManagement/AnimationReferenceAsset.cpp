/*
 * Resolves a figure and an animation name to a clip on each call, so nothing is cached, and an
 * unset figure gives null just as an unknown name does.
 */
#include "SpineExtensions/AssetManagement/AnimationReferenceAsset.h"

#include "Engine/Animation/Skeleton/SkeletonClip.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(AnimationReferenceAsset, Asset);

void AnimationReferenceAsset::Describe(TypeBuilder<AnimationReferenceAsset>& type) {
    type.Field<&AnimationReferenceAsset::_skeletonDataAsset>("skeletonDataAsset")
        .Field<&AnimationReferenceAsset::_animationName>("animationName");
}

Ref<SkeletonClip> AnimationReferenceAsset::Animation() const {
    return _skeletonDataAsset ? _skeletonDataAsset->FindClip(_animationName) : nullptr;
}

} // namespace Quill::SpineExtensions
