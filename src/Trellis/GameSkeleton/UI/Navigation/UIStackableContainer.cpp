/*
 * Records which stack a container is on and reports its pushes and pops. The stack calls OnPush
 * and OnPop after its own animation; both update the link first and then share AnimateAndReport,
 * so the completion and event handlers already see the new state.
 */
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIStackableContainer, UIBehaviour);

void UIStackableContainer::Describe(TypeBuilder<UIStackableContainer>& type) {
    type.Field<&UIStackableContainer::_view>("view")
        .Field<&UIStackableContainer::_assignViewOnAwake>("assignViewOnAwake")
        .Field<&UIStackableContainer::_animationController>("animationController")
        .Field<&UIStackableContainer::_navigationStack>("navigationStack")
        .Field<&UIStackableContainer::_onPush>("onPush")
        .Field<&UIStackableContainer::_onPop>("onPop");
}

Handle<IUINavigationStack> UIStackableContainer::NavigationStack() const {
    return _navigationStack;
}

void UIStackableContainer::OnPush(const Handle<IUINavigationStack>& navigationStack,
                                  const UINavigationCompletion& completion, const UIOptions& options) {
    _navigationStack = navigationStack.As<UINavigationStack>();
    AnimateAndReport(&UIStackableContainerAnimationController::AnimateOnPush, _onPush, navigationStack, completion,
                     options);
}

void UIStackableContainer::OnPop(const Handle<IUINavigationStack>& navigationStack,
                                 const UINavigationCompletion& completion, const UIOptions& options) {
    // Cleared before the animation starts. The callbacks still learn which stack it was, from the
    // argument.
    _navigationStack = nullptr;
    AnimateAndReport(&UIStackableContainerAnimationController::AnimateOnPop, _onPop, navigationStack, completion,
                     options);
}

void UIStackableContainer::OnAwake() {
    // A view given by content wins; the search only fills a gap.
    if (_assignViewOnAwake && !HasView()) {
        FindAndAssignView();
    }
}

void UIStackableContainer::AnimateAndReport(AnimationHook hook, const Event<UIStackableEvent>& event,
                                            const Handle<IUINavigationStack>& navigationStack,
                                            const UINavigationCompletion& completion, const UIOptions& options) {
    // `event` is a member held by reference, so a report that is run later needs the guard on
    // `this` below.
    const auto report = [=, this, &event] {
        completion.InvokeIfSet(navigationStack, this, options);
        event.Raise({.navigationStack = navigationStack, .stackable = this, .options = options});
    };
    if (const Handle<UIStackableContainerAnimationController> controller = AnimationController()) {
        ((*controller).*hook)(navigationStack, this, WhileAlive(this, report), {AnyValue(completion)});
    } else {
        // With no controller the completion and the event run before OnPush or OnPop returns.
        report();
    }
}

} // namespace Quill::Trellis
