/*
 * Exposes the figure reference and UpdateTimeScale to reflection; a bound event's float reaches
 * the figure's time scale as it is, neither clamped nor smoothed.
 */
#include "SpineExtensions/Controllers/SpineSkeletonAnimationTimeScaler.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationTimeScaler, BaseBehaviour);

void SpineSkeletonAnimationTimeScaler::Describe(TypeBuilder<SpineSkeletonAnimationTimeScaler>& type) {
    type.Field<&SpineSkeletonAnimationTimeScaler::_skeletonAnimation>("skeletonAnimation")
        .Method<&SpineSkeletonAnimationTimeScaler::UpdateTimeScale>("UpdateTimeScale");
}

} // namespace Quill::SpineExtensions
