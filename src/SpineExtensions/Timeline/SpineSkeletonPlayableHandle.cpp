/*
 * Gives timeline code one way to reach a skeleton figure, whether it stands in the world or on a
 * canvas. The shared steps go through the virtual `SkeletonComponent`, which each derived handle
 * answers with its own component type. The handle keeps no skeleton state itself, so each call
 * works on the figure found at that moment.
 */
#include "SpineExtensions/Timeline/SpineSkeletonPlayableHandle.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonPlayableHandle, BaseBehaviour);
QUILL_REGISTER(SpineSkeletonAnimationPlayableHandle, SpineSkeletonPlayableHandle);
QUILL_REGISTER(SpineSkeletonGraphicPlayableHandle, SpineSkeletonPlayableHandle);

// A handle without a figure gives null here.
Ref<Engine::SkeletonData> SpineSkeletonPlayableHandle::SkeletonData() const {
    const Handle<AnimatedSkeleton> figure = SkeletonComponent();
    return figure ? figure->Data() : nullptr;
}

// The figure must be present, as its component is used without a test.
Ref<Engine::Skeleton> SpineSkeletonPlayableHandle::Skeleton() const {
    return SkeletonComponent()->GetSkeleton();
}

void SpineSkeletonPlayableHandle::UpdateSkeletonComponent(float deltaTime) const {
    SkeletonComponent()->Advance(deltaTime);
}

void SpineSkeletonPlayableHandle::LateUpdateSkeletonComponent() const {
    SkeletonComponent()->LateUpdate();
}

void SpineSkeletonAnimationPlayableHandle::Describe(TypeBuilder<SpineSkeletonAnimationPlayableHandle>& type) {
    type.Field<&SpineSkeletonAnimationPlayableHandle::_skeletonAnimation>("skeletonAnimation");
}

// The fallback is looked up on each call and not stored in the field.
Handle<WorldSkeleton> SpineSkeletonAnimationPlayableHandle::SkeletonAnimation() const {
    return _skeletonAnimation ? _skeletonAnimation : GetComponent<WorldSkeleton>();
}

void SpineSkeletonGraphicPlayableHandle::Describe(TypeBuilder<SpineSkeletonGraphicPlayableHandle>& type) {
    type.Field<&SpineSkeletonGraphicPlayableHandle::_skeletonGraphic>("skeletonGraphic");
}

Handle<CanvasSkeleton> SpineSkeletonGraphicPlayableHandle::SkeletonGraphic() const {
    return _skeletonGraphic ? _skeletonGraphic : GetComponent<CanvasSkeleton>();
}

} // namespace Quill::SpineExtensions
