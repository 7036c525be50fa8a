/*
 * Shows an animated skeleton through its mesh source's renderer, or hands it to a separator if one
 * is set.
 */
#include "Engine/Animation/Skeleton/WorldSkeleton.h"

#include "Engine/Animation/Skeleton/RenderSeparator.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::Engine {

QUILL_REGISTER(WorldSkeleton, SkeletonMeshSource);

void WorldSkeleton::Describe(TypeBuilder<WorldSkeleton>& type) {
    type.Base<AnimatedSkeleton>();
}

void WorldSkeleton::SetMaskInteraction(MaskInteraction interaction) {
    GetRenderer()->SetMaskInteraction(interaction);
}

void WorldSkeleton::OnAwake() {
    SkeletonMeshSource::OnAwake();
    BuildIfNeeded();
}

void WorldSkeleton::OnEnable() {
    // Movement made while it was disabled should not count once it is enabled again.
    ForgetMovement();
}

float WorldSkeleton::UnitsPerPixel() const {
    return Data() ? Data()->Scale() : 0.0f;
}

void WorldSkeleton::ShowPose(const Skeleton& skeleton) {
    if (!_separator) {
        Show(skeleton, skeleton.DrawOrder());
        return;
    }
    _separator->Distribute(skeleton);
    // The separator has dealt with the slots, so an empty draw order goes to the figure's own
    // renderer.
    Show(skeleton, {});
}

} // namespace Quill::Engine
