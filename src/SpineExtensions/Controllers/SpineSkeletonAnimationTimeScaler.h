#pragma once

#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::SpineExtensions {

/// Lets a bound event, such as that of a timer's speed, set how fast a figure plays.
class SpineSkeletonAnimationTimeScaler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationTimeScaler>& type);

    void UpdateTimeScale(float timeScale) { _skeletonAnimation->SetTimeScale(timeScale); }

private:
    Handle<AnimatedSkeleton> _skeletonAnimation;
};

} // namespace Quill::SpineExtensions
