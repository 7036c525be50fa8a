/*
 * Holds two small helpers for views. The first sets a sorting group's order from the canvas found
 * above the event's presenter, each time its view is presented directly. The second has no event
 * hook of its own: its `OnShow` is described by name, and content calls it.
 */
#include "FW2/Core/Widgets/Windows/StacksSortingGroupOnDirectPresent.h"

#include "Trellis/GameSkeleton/UI/Traits/CanvasTraits.h"

namespace Quill::FW2 {

QUILL_REGISTER(StacksSortingGroupOnDirectPresent, InvokesOnDirectUIViewEvents);
QUILL_REGISTER(EnableAspectRatioFitterOnShow, BaseBehaviour);

void StacksSortingGroupOnDirectPresent::Describe(TypeBuilder<StacksSortingGroupOnDirectPresent>& type) {
    type.Field<&StacksSortingGroupOnDirectPresent::_sortingGroup>("sortingGroup")
        .Field<&StacksSortingGroupOnDirectPresent::_stackCount>("stackCount")
        .Field<&StacksSortingGroupOnDirectPresent::_useStackCountWhenNoAncestorCanvas>(
            "useStackCountWhenNoAncestorCanvas");
}

void StacksSortingGroupOnDirectPresent::OnPresent(const UIViewTransitionEvent& event) {
    InvokesOnDirectUIViewEvents::OnPresent(event);
    if (!_sortingGroup) {
        return;
    }
    Handle<Canvas> below;
    if (ModifiesCanvasOnDirectUIViewEvents::TryGetFirstCanvasInAncestry(
            ModifiesCanvasOnDirectUIViewEvents::PresenterOf(event), below)) {
        // A canvas at order 10 with the default count of 1 puts the group at 11.
        _sortingGroup->SetSortingOrder(below->SortingOrder() + _stackCount);
    } else if (_useStackCountWhenNoAncestorCanvas) {
        // With no canvas to stand on, the count itself becomes the order; with the flag off, the
        // group keeps the order it had.
        _sortingGroup->SetSortingOrder(_stackCount);
    }
}

void EnableAspectRatioFitterOnShow::Describe(TypeBuilder<EnableAspectRatioFitterOnShow>& type) {
    type.Field<&EnableAspectRatioFitterOnShow::_aspectRatioFitter>("aspectRatioFitter")
        .Method<&EnableAspectRatioFitterOnShow::OnShow>("OnShow");
}

void EnableAspectRatioFitterOnShow::OnShow(const UIViewTransitionEvent&) {
    if (_aspectRatioFitter) {
        _aspectRatioFitter->SetEnabled(true);
    }
}

} // namespace Quill::FW2
