/*
 * Links a trait to the view found on its own object, on request or on awake, and by default has
 * that view list the trait.
 */
#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

namespace Quill::Trellis {

QUILL_REGISTER(UITrait, UIBehaviour);

void UITrait::Describe(TypeBuilder<UITrait>& type) {
    type.Field<&UITrait::_view>("view")
        .Field<&UITrait::_assignViewOnAwake>("assignViewOnAwake")
        .Method<&UITrait::FindAndAssignView>("FindAndAssignView");
}

void UITrait::FindAndAssignView() {
    if (const Handle<IUIView> view = GetComponent<IUIView>()) {
        _view = view;
        OnAssignedToView(view);
    }
}

void UITrait::OnAwake() {
    // A view that is already set is kept, and OnAssignedToView is not run for it.
    if (_assignViewOnAwake && !HasView()) {
        FindAndAssignView();
    }
}

} // namespace Quill::Trellis
