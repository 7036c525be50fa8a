#include "FW2/Core/Widgets/Windows/AdditiveViews.h"

#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdditiveCanvasView, UICanvasView);
QUILL_REGISTER(AdditiveView, UIView);

namespace {

void DismissWindow(UIView& window) {
    const Handle<IUIView> presenter = window.PresentingView();
    if (window.IsPresented() && presenter) {
        presenter->Dismiss(&window, {}, {});
        return;
    }
    window.Dismiss(&window, {}, {});
}

} // namespace

// A click also closes the window: without that form a close button's click would be offered to the dismiss that
// takes a view, and fail there.
void AdditiveCanvasView::Describe(TypeBuilder<AdditiveCanvasView>& type) {
    type.Method<[](AdditiveCanvasView& window) { window.Dismiss(); }>("Dismiss")
        .Method<[](AdditiveCanvasView& window, const Ref<UIButtonClickEvent>&) { window.Dismiss(); }>("Dismiss");
}

void AdditiveCanvasView::Dismiss() {
    DismissWindow(*this);
}

void AdditiveView::Describe(TypeBuilder<AdditiveView>& type) {
    type.Method<[](AdditiveView& window) { window.Dismiss(); }>("Dismiss")
        .Method<[](AdditiveView& window, const Ref<UIButtonClickEvent>&) { window.Dismiss(); }>("Dismiss");
}

void AdditiveView::Dismiss() {
    DismissWindow(*this);
}

} // namespace Quill::FW2
