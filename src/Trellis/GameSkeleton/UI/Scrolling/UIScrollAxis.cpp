/*
 * Describes the bounds type for reflection and finds a movement's main axis by absolute size; zero
 * movement counts as horizontal.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollAxis.h"

#include <cmath>

namespace Quill::Trellis {

void UIBounds::Describe(TypeBuilder<UIBounds>& type) {
    type.Field<&UIBounds::min>("min").Field<&UIBounds::max>("max");
}

UIScrollAxis DominantAxisOf(Vec2 delta) {
    return std::abs(delta.y) > std::abs(delta.x) ? UIScrollAxis::Vertical : UIScrollAxis::Horizontal;
}

} // namespace Quill::Trellis
