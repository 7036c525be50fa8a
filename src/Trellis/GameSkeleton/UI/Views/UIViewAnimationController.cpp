/*
 * The hooks here add no animation: each passes control straight on to `next` before it returns, so
 * a transition with this plain controller takes no time of its own. A subclass overrides just the
 * hooks it wants to stretch, and the others keep the transition moving. The sender, the view and
 * the options are ignored here, and no state is kept between calls.
 */
#include "Trellis/GameSkeleton/UI/Views/UIViewAnimationController.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIViewAnimationController, BaseBehaviour);

void UIViewAnimationController::AnimatePresent(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                               const UIOptions&) {
    // An unset `next` is skipped, so a caller with nothing to continue may pass an empty action.
    // An override that animates has to keep its own copy of `next`, since the reference may not
    // outlive this call.
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateOnPresent(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                                 const UIOptions&) {
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateDismiss(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                               const UIOptions&) {
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateOnDismiss(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                                 const UIOptions&) {
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateShow(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                            const UIOptions&) {
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateOnShow(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                              const UIOptions&) {
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateHide(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                            const UIOptions&) {
    next.InvokeIfSet();
}

void UIViewAnimationController::AnimateOnHide(const Handle<Object>&, const Handle<IUIView>&, const Action<>& next,
                                              const UIOptions&) {
    next.InvokeIfSet();
}

} // namespace Quill::Trellis
