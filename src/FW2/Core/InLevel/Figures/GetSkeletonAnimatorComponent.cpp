/*
 * Lets the getter's three operations be called from a binder's bound event, by turning the bound
 * object into the component they take.
 */
#include "FW2/Core/InLevel/Figures/GetSkeletonAnimatorComponent.h"

#include "Trellis/AssetManagement/RuntimeAssetBinder.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetSkeletonAnimatorComponent, GetComponent<SpineSkeletonAnimator>);

namespace {

// One wrapper serves all three: the operation is a template argument, and the event's binder and
// source are ignored.
template <auto Operation>
void RunOnBoundObject(GetSkeletonAnimatorComponent& getter, const Handle<RuntimeAssetBinder>& /*binder*/,
                      const Handle<Object>& bound, const Handle<SceneObject>& /*source*/) {
    // A bound object that is not a scene object is skipped without calling the operation.
    if (const Handle<SceneObject> object = bound.As<SceneObject>()) {
        (getter.*Operation)(object->GetComponent<Component>());
    }
}

} // namespace

void GetSkeletonAnimatorComponent::Describe(TypeBuilder<GetSkeletonAnimatorComponent>& type) {
    type.Method<&RunOnBoundObject<&GetSkeletonAnimatorComponent::Get>>("Get")
        .Method<&RunOnBoundObject<&GetSkeletonAnimatorComponent::GetAndCache>>("GetAndCache")
        .Method<&RunOnBoundObject<&GetSkeletonAnimatorComponent::Cache>>("Cache");
}

} // namespace Quill::FW2
