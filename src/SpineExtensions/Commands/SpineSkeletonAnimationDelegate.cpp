/*
 * Registers the component base of the delegates and describes the two keys of an identifier, so
 * that records in content can name a command.
 */
#include "SpineExtensions/Commands/SpineSkeletonAnimationDelegate.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationDelegate, BaseBehaviour);

void SpineAnimationCommandIdentifier::Describe(TypeBuilder<SpineAnimationCommandIdentifier>& type) {
    type.Field<&SpineAnimationCommandIdentifier::commandGroupKey>("commandGroupKey")
        .Field<&SpineAnimationCommandIdentifier::commandKey>("commandKey");
}

} // namespace Quill::SpineExtensions
