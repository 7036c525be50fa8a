/*
 * Sizes its object, separately on each axis, to the minimum or preferred room that the object's
 * own components ask for.
 */
#include "Engine/UI/Layout/ContentSizeFitter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"

namespace Quill::Engine {

QUILL_REGISTER(ContentSizeFitter, LayoutController);

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field<&ContentSizeFitter::_width>("width").Field<&ContentSizeFitter::_height>("height");
}

void ContentSizeFitter::Apply(Axis axis) {
    if (Fit(axis) == FitMode::Unconstrained) {
        return;
    }
    // The combined demand is never negative, so an object whose components ask for nothing gets
    // size 0 here.
    const LayoutDemand demand = Layout::DemandOf(*GetObject(), axis);
    GetRectTransform()->SetSize(axis, Fit(axis) == FitMode::Minimum ? demand.minimum : demand.preferred);
}

} // namespace Quill::Engine
