/*
 * Hands position and rotation inheritance factors to a figure's skeleton. Applying, disabling and
 * enabling all end in the two ApplyFactor overloads, where a Vec2 means position and a float means
 * rotation.
 */
#include "SpineExtensions/Controllers/SkeletonPhysicsConstraintSetter.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonPhysicsConstraintSetter, BaseBehaviour);

void SkeletonPhysicsConstraintSetter::Describe(TypeBuilder<SkeletonPhysicsConstraintSetter>& type) {
    using Self = SkeletonPhysicsConstraintSetter;
    type.Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_positionInheritFactor>("positionInheritFactor")
        .Field<&Self::_rotationInheritFactor>("rotationInheritFactor")
        .Method<&Self::ApplyFactors>("ApplyFactors")
        .Method<[](Self& self, Vec2 factor) { self.ApplyFactor(factor); }>("ApplyFactor")
        .Method<[](Self& self, float factor) { self.ApplyFactor(factor); }>("ApplyFactor")
        .Method<&Self::DisableFactors>("DisableFactors")
        .Method<&Self::EnableFactors>("EnableFactors");
}

void SkeletonPhysicsConstraintSetter::ApplyFactors() {
    ApplyFactor(_positionInheritFactor);
    ApplyFactor(_rotationInheritFactor);
}

void SkeletonPhysicsConstraintSetter::ApplyFactor(Vec2 positionInheritFactor) {
    // Without a figure the call is dropped, not remembered, so factors have to be applied again
    // once one is set.
    if (_skeletonAnimation) {
        _skeletonAnimation->SetPositionInheritance(positionInheritFactor);
    }
}

void SkeletonPhysicsConstraintSetter::ApplyFactor(float rotationInheritFactor) {
    if (_skeletonAnimation) {
        _skeletonAnimation->SetRotationInheritance(rotationInheritFactor);
    }
}

void SkeletonPhysicsConstraintSetter::DisableFactors() {
    // Only the figure receives the zeros; the configured factors stay as they are, and
    // ApplyFactors brings them back.
    ApplyFactor(Vec2(0.0f, 0.0f));
    ApplyFactor(0.0f);
}

void SkeletonPhysicsConstraintSetter::EnableFactors() {
    // Full inheritance, whatever is configured: with a configured rotation factor of 0.5 this
    // passes 1, while ApplyFactors passes 0.5.
    ApplyFactor(Vec2(1.0f, 1.0f));
    ApplyFactor(1.0f);
}

} // namespace Quill::SpineExtensions
