/*
 * Exposes the view calls of UIViewInvoker to content and runs feedbacks for a container's push and
 * pop. Both container hooks go through PlayThen, which makes sure that the navigation goes on even
 * where no feedback is assigned.
 */
#include "FW2/Core/Widgets/Animation/UIViewInvoker.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIViewInvoker, BaseBehaviour);
QUILL_REGISTER(UIStackableContainerFeedbackController, UIStackableContainerAnimationController);

void UIViewInvoker::Describe(TypeBuilder<UIViewInvoker>& type) {
    type.Field<&UIViewInvoker::_invoker>("invoker")
        .Method<&UIViewInvoker::Show>("Show")
        .Method<&UIViewInvoker::Hide>("Hide")
        .Method<&UIViewInvoker::Present>("Present")
        .Method<&UIViewInvoker::Dismiss>("Dismiss");
}

void UIStackableContainerFeedbackController::Describe(TypeBuilder<UIStackableContainerFeedbackController>& type) {
    type.Field<&UIStackableContainerFeedbackController::_showFeedback>("showFeedback")
        .Field<&UIStackableContainerFeedbackController::_hideFeedback>("hideFeedback");
}

// Only the feedback and the continuation matter here; stack, container and options are left
// unused.
void UIStackableContainerFeedbackController::AnimateOnPush(const Handle<IUINavigationStack>&,
                                                           const Handle<IUIStackableContainer>&, const Action<>& next,
                                                           const UIOptions&) {
    PlayThen(_showFeedback, next);
}

void UIStackableContainerFeedbackController::AnimateOnPop(const Handle<IUINavigationStack>&,
                                                          const Handle<IUIStackableContainer>&, const Action<>& next,
                                                          const UIOptions&) {
    PlayThen(_hideFeedback, next);
}

void UIStackableContainerFeedbackController::PlayThen(const Handle<FeedbackPlayer>& feedback, const Action<>& next) {
    // Without a player no completion would ever come, so next runs at once and the navigation is
    // not held up.
    if (!feedback) {
        next.InvokeIfSet();
        return;
    }
    // Subscribed before Play, so that a feedback which completes during that call is still heard.
    // First limits this to one completion, and next is copied because it may run long after this
    // method returns.
    feedback->OnCompleted().First().Subscribe(this, [next] { next.InvokeIfSet(); });
    feedback->Play();
}

} // namespace Quill::FW2
