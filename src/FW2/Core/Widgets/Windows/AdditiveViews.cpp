#include "FW2/Core/Widgets/Windows/AdditiveViews.h"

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

void AdditiveCanvasView::Describe(TypeBuilder<AdditiveCanvasView>& type) {
    type.Method<[](AdditiveCanvasView& window) { window.Dismiss(); }>("Dismiss");
}

void AdditiveCanvasView::Dismiss() {
    DismissWindow(*this);
}

void AdditiveView::Describe(TypeBuilder<AdditiveView>& type) {
    type.Method<[](AdditiveView& window) { window.Dismiss(); }>("Dismiss");
}

void AdditiveView::Dismiss() {
    DismissWindow(*this);
}

} // namespace Quill::FW2
