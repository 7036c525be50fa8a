/*
 * Registers the component and lets content set its one field, the figure's handle, which callers
 * then read through the getter.
 */
#include "SpineExtensions/Following/SkeletonRendererProvider.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonRendererProvider, BaseBehaviour);

void SkeletonRendererProvider::Describe(TypeBuilder<SkeletonRendererProvider>& type) {
    type.Field<&SkeletonRendererProvider::_skeletonRenderer>("skeletonRenderer");
}

} // namespace Quill::SpineExtensions
