#include "Trellis/GameSkeleton/UI/Traits/CascadeTraits.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Traits/MarkerTraits.h"

namespace Quill::Trellis {

QUILL_REGISTER(CascadesOnDirectUIViewEvents, InvokesOnDirectUIViewEvents);
QUILL_REGISTER(PresentsSubviewsOnDirectPresent, CascadesOnDirectUIViewEvents);
QUILL_REGISTER(DismissesSubviewsOnDirectDismiss, CascadesOnDirectUIViewEvents);
QUILL_REGISTER(ShowsSubviewsOnDirectShow, CascadesOnDirectUIViewEvents);
QUILL_REGISTER(HidesSubviewsOnDirectHide, CascadesOnDirectUIViewEvents);

void CascadesOnDirectUIViewEvents::Describe(TypeBuilder<CascadesOnDirectUIViewEvents>& type) {
    type.Field<&CascadesOnDirectUIViewEvents::_forceAll>("forceAll");
}

void CascadesOnDirectUIViewEvents::Cascade(Transition transition, const std::type_info& marker) const {
    const Handle<IUIView> view = View();
    if (!view) {
        return;
    }
    const auto joins = [&](const Handle<IUIView>& subview) { return _forceAll || subview->HasTrait(marker); };
    for (const Handle<IUIView>& subview : Where(view->Subviews(), joins)) {
        // An earlier subview's listeners may have destroyed either.
        if (view && subview) {
            ((*view).*transition)(subview, {}, {});
        }
    }
}

void PresentsSubviewsOnDirectPresent::OnPresent(const UIViewTransitionEvent&) {
    Cascade(&IUIView::Present, typeid(PresentsWithSuperview));
}

void DismissesSubviewsOnDirectDismiss::OnDismiss(const UIViewTransitionEvent&) {
    Cascade(&IUIView::Dismiss, typeid(DismissesWithSuperview));
}

void ShowsSubviewsOnDirectShow::OnShow(const UIViewTransitionEvent&) {
    Cascade(&IUIView::Show, typeid(ShowsWithSuperview));
}

void HidesSubviewsOnDirectHide::OnHide(const UIViewTransitionEvent&) {
    Cascade(&IUIView::Hide, typeid(HidesWithSuperview));
}

} // namespace Quill::Trellis
