/*
 * Makes the view operations callable by name through reflection. State, tag and subview methods
 * are bound directly, while the four transitions go through small lambdas that take only the view.
 */
#include "Trellis/GameSkeleton/UI/Views/UIViewBase.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIViewBase, UIBehaviour);

void UIViewBase::Describe(TypeBuilder<UIViewBase>& type) {
    // `UIViewBase::SetEnabled` means the view's state here, because the header's using declaration
    // picks the one from `IUIView`.
    type.Method<&UIViewBase::SetEnabled>("SetEnabled")
        .Method<&UIViewBase::SetHidden>("SetHidden")
        .Method<&UIViewBase::AddTag>("AddTag")
        .Method<&UIViewBase::RemoveTag>("RemoveTag")
        .Method<&UIViewBase::AddSubview>("AddSubview")
        .Method<&UIViewBase::RemoveSubview>("RemoveSubview")
        .Method<&UIViewBase::AddToSuperview>("AddToSuperview")
        .Method<&UIViewBase::RemoveFromSuperview>("RemoveFromSuperview")
        .Method<&UIViewBase::BringSubviewToFront>("BringSubviewToFront")
        .Method<&UIViewBase::SendSubviewToBack>("SendSubviewToBack")
        .Method<[](UIViewBase& presenter, const Handle<IUIView>& view) { presenter.Present(view); }>("Present")
        .Method<[](UIViewBase& presenter, const Handle<IUIView>& view) { presenter.Dismiss(view); }>("Dismiss")
        .Method<[](UIViewBase& presenter, const Handle<IUIView>& view) { presenter.Show(view); }>("Show")
        .Method<[](UIViewBase& presenter, const Handle<IUIView>& view) { presenter.Hide(view); }>("Hide");
}

} // namespace Quill::Trellis
