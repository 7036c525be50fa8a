/*
 * Places a presented view's canvas relative to the canvas that it is presented from, and holds a
 * small component that hides a canvas group at wake. OnPresent lets the base class act first and
 * then looks for a canvas among the presenter's ancestors.
 */
#include "FW2/Core/Onboarding/StacksCanvasOverrideSortingOnDirectPresent.h"

#include "Engine/UI/Canvas/CanvasGroup.h"

namespace Quill::FW2 {

QUILL_REGISTER(StacksCanvasOverrideSortingOnDirectPresent, ModifiesCanvasOnDirectPresent);
QUILL_REGISTER(TransparentCanvasOnAwake, Component);

void StacksCanvasOverrideSortingOnDirectPresent::Describe(
    TypeBuilder<StacksCanvasOverrideSortingOnDirectPresent>& type) {
    type.Field<&StacksCanvasOverrideSortingOnDirectPresent::_stackCount>("stackCount")
        .Field<&StacksCanvasOverrideSortingOnDirectPresent::_useStackCountWhenNoAncestorCanvas>(
            "useStackCountWhenNoAncestorCanvas");
}

void StacksCanvasOverrideSortingOnDirectPresent::OnPresent(const UIViewTransitionEvent& event) {
    ModifiesCanvasOnDirectPresent::OnPresent(event);
    const Handle<Canvas>& canvas = GetCanvas();
    if (!canvas) {
        return;
    }
    if (Handle<Canvas> below; TryGetFirstCanvasInAncestry(PresenterOf(event), below)) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayer(below->SortingLayer());
        // With the canvas below at order 5 and a stack count of 2, this one gets 7. A count of 0
        // would tie with the canvas below.
        canvas->SetSortingOrder(below->SortingOrder() + _stackCount);
    } else if (_useStackCountWhenNoAncestorCanvas) {
        // With no canvas to stack on, the count itself is the order, and the layer stays as it
        // was.
        canvas->SetSortingOrder(_stackCount);
    }
}

void TransparentCanvasOnAwake::Describe(TypeBuilder<TransparentCanvasOnAwake>& type) {
    type.Field<&TransparentCanvasOnAwake::canvasGroup>("canvasGroup");
}

void TransparentCanvasOnAwake::OnAwake() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
}

} // namespace Quill::FW2
