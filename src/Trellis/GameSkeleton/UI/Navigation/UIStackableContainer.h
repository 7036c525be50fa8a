/*
 * Declares the component that ties a view to the stack it is pushed on. Derived classes can change
 * how the view is found and which animation controller is used, while the order of animation and
 * reports stays in one private method.
 */
#pragma once

#include "Trellis/GameSkeleton/UI/Navigation/NavigationAnimationControllers.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUINavigationStack.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// Lets the view beside it be pushed on a navigation stack.
class UIStackableContainer : public UIBehaviour, public virtual IUIStackableContainer {
public:
    static void Describe(TypeBuilder<UIStackableContainer>& type);

    Handle<IUIView> View() const override { return _view; }
    // Asks View(), so an override of that is respected.
    bool HasView() const { return static_cast<bool>(View()); }
    // Defined in the .cpp, where the concrete stack type is complete. Its header includes this one
    // and so cannot be included here.
    Handle<IUINavigationStack> NavigationStack() const override;
    virtual Handle<UIStackableContainerAnimationController> AnimationController() const { return _animationController; }

    /// Takes the view on its own object.
    virtual void FindAndAssignView() { _view = GetComponent<IUIView>(); }

    // Each runs the container's animation, then the completion, then the event.
    void OnPush(const Handle<IUINavigationStack>& navigationStack, const UINavigationCompletion& completion,
                const UIOptions& options) override;
    void OnPop(const Handle<IUINavigationStack>& navigationStack, const UINavigationCompletion& completion,
               const UIOptions& options) override;

    Observable<UIStackableEvent> OnPushAsObservable() const override { return _onPush; }
    Observable<UIStackableEvent> OnPopAsObservable() const override { return _onPop; }

protected:
    void OnAwake() override;

private:
    using AnimationHook = decltype(&UIStackableContainerAnimationController::AnimateOnPush);

    // `hook` picks the push or the pop animation; both have the same signature.
    void AnimateAndReport(AnimationHook hook, const Event<UIStackableEvent>& event,
                          const Handle<IUINavigationStack>& navigationStack, const UINavigationCompletion& completion,
                          const UIOptions& options);

    Handle<IUIView> _view;
    // Lets OnAwake look for a view when content has named none.
    bool _assignViewOnAwake = false;
    // When null, there is no animation and the report follows at once.
    Handle<UIStackableContainerAnimationController> _animationController;
    // Set by OnPush and cleared by OnPop.
    Handle<UINavigationStack> _navigationStack;
    Event<UIStackableEvent> _onPush;
    Event<UIStackableEvent> _onPop;
};

} // namespace Quill::Trellis
