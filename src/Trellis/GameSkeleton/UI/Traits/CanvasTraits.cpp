#include "Trellis/GameSkeleton/UI/Traits/CanvasTraits.h"

#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::Trellis {

QUILL_REGISTER(ModifiesCanvasOnDirectUIViewEvents, InvokesOnDirectUIViewEvents);
QUILL_REGISTER(EnablesCanvasOnDirectShow, ModifiesCanvasOnDirectShow);
QUILL_REGISTER(StacksCanvasSortingOrderOnDirectPresent, ModifiesCanvasOnDirectPresent);
QUILL_REGISTER(StacksCanvasCameraOnDirectPresent, ModifiesCanvasOnDirectPresent);

void ModifiesCanvasOnDirectUIViewEvents::Describe(TypeBuilder<ModifiesCanvasOnDirectUIViewEvents>& type) {
    type.Field<&ModifiesCanvasOnDirectUIViewEvents::_canvas>("canvas");
}

bool ModifiesCanvasOnDirectUIViewEvents::TryGetFirstCanvasInAncestry(Handle<IUIView> view, Handle<Canvas>& canvas) {
    for (canvas = nullptr; view && !canvas; view = view->Superview()) {
        if (const Handle<UICanvasView> canvasView = view.As<UICanvasView>()) {
            canvas = canvasView->GetCanvas();
        } else if (const Handle<Component> component = view.As<Component>()) {
            canvas = component->GetComponent<Canvas>();
        }
    }
    return static_cast<bool>(canvas);
}

Handle<IUIView> ModifiesCanvasOnDirectUIViewEvents::PresenterOf(const UIViewTransitionEvent& event) {
    const Handle<IUIView> sender = event.sender.As<IUIView>();
    return sender && sender != event.view ? sender : event.view->Superview();
}

void EnablesCanvasOnDirectShow::Describe(TypeBuilder<EnablesCanvasOnDirectShow>& type) {
    type.Field<&EnablesCanvasOnDirectShow::_disableOnAwake>("disableOnAwake");
}

void EnablesCanvasOnDirectShow::OnShow(const UIViewTransitionEvent&) {
    if (GetCanvas()) {
        GetCanvas()->SetEnabled(true);
    }
}

void EnablesCanvasOnDirectShow::OnAwake() {
    ModifiesCanvasOnDirectShow::OnAwake();
    if (_disableOnAwake && GetCanvas()) {
        GetCanvas()->SetEnabled(false);
    }
}

void StacksCanvasSortingOrderOnDirectPresent::Describe(TypeBuilder<StacksCanvasSortingOrderOnDirectPresent>& type) {
    type.Field<&StacksCanvasSortingOrderOnDirectPresent::_stackCount>("stackCount")
        .Field<&StacksCanvasSortingOrderOnDirectPresent::_useStackCountWhenNoAncestorCanvas>(
            "useStackCountWhenNoAncestorCanvas");
}

void StacksCanvasSortingOrderOnDirectPresent::OnPresent(const UIViewTransitionEvent& event) {
    if (!GetCanvas()) {
        return;
    }
    if (Handle<Canvas> below; TryGetFirstCanvasInAncestry(PresenterOf(event), below)) {
        GetCanvas()->SetSortingOrder(below->SortingOrder() + _stackCount);
    } else if (_useStackCountWhenNoAncestorCanvas) {
        GetCanvas()->SetSortingOrder(_stackCount);
    }
}

void StacksCanvasCameraOnDirectPresent::OnPresent(const UIViewTransitionEvent& event) {
    const Handle<Camera> camera = GetCanvas() ? GetCanvas()->WorldCamera() : nullptr;
    Handle<Canvas> below;
    if (!camera || !TryGetFirstCanvasInAncestry(PresenterOf(event), below)) {
        return;
    }
    // A camera that became an overlay of itself would draw nothing at all.
    const Handle<Camera> base = below->WorldCamera();
    if (!base || base->Type() != CameraType::Base || base == camera) {
        return;
    }
    Unstack();
    camera->SetType(CameraType::Overlay);
    base->AddToStack(camera);
    _stackBase = base;
    _stackedCamera = camera;
}

void StacksCanvasCameraOnDirectPresent::Unstack() {
    if (_stackBase) {
        _stackBase->RemoveFromStack(_stackedCamera);
    }
}

} // namespace Quill::Trellis
