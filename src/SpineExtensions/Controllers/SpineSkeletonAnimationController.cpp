/*
 * Freezes a figure in the world by disabling its skeleton component, and releases it by enabling
 * that again.
 */
#include "SpineExtensions/Controllers/SpineSkeletonAnimationController.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationController, SpineSkeletonControllerOf<WorldSkeleton>);

void SpineSkeletonAnimationController::Freeze(bool freeze) {
    SkeletonAnimation()->SetEnabled(!freeze);
}

} // namespace Quill::SpineExtensions
