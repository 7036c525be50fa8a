/*
 * Supplies the default steps for pushing and popping, which animate nothing and call `next` before
 * they return, so the transition goes on at once. A subclass overrides just the steps it wants to
 * animate and takes over the duty of calling `next`.
 */
#include "Trellis/GameSkeleton/UI/Navigation/NavigationAnimationControllers.h"

namespace Quill::Trellis {

QUILL_REGISTER(UINavigationStackAnimationController, BaseBehaviour);
QUILL_REGISTER(UIStackableContainerAnimationController, BaseBehaviour);

void UINavigationStackAnimationController::AnimatePush(const Handle<IUINavigationStack>&,
                                                       const Handle<IUIStackableContainer>&, const Action<>& next,
                                                       const UIOptions&) {
    next.InvokeIfSet();
}

// An override that holds on to `next` until its animation ends must keep a copy, since the
// parameter is only a reference.
void UINavigationStackAnimationController::AnimatePop(const Handle<IUINavigationStack>&,
                                                      const Handle<IUIStackableContainer>&, const Action<>& next,
                                                      const UIOptions&) {
    next.InvokeIfSet();
}

void UIStackableContainerAnimationController::AnimateOnPush(const Handle<IUINavigationStack>&,
                                                            const Handle<IUIStackableContainer>&, const Action<>& next,
                                                            const UIOptions&) {
    next.InvokeIfSet();
}

// `InvokeIfSet` lets a caller with nothing left to do pass an empty action.
void UIStackableContainerAnimationController::AnimateOnPop(const Handle<IUINavigationStack>&,
                                                           const Handle<IUIStackableContainer>&, const Action<>& next,
                                                           const UIOptions&) {
    next.InvokeIfSet();
}

} // namespace Quill::Trellis
