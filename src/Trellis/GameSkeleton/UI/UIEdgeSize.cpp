/*
 * Exposes the four edge sizes to reflection by name, in the order top, left, bottom, right.
 */
#include "Trellis/GameSkeleton/UI/UIEdgeSize.h"

namespace Quill::Trellis {

void UIEdgeSize::Describe(TypeBuilder<UIEdgeSize>& type) {
    type.Field<&UIEdgeSize::top>("top")
        .Field<&UIEdgeSize::left>("left")
        .Field<&UIEdgeSize::bottom>("bottom")
        .Field<&UIEdgeSize::right>("right");
}

} // namespace Quill::Trellis
