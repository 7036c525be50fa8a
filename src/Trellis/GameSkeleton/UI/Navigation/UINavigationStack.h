#pragma once

#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Trellis {

/// The standard navigation stack. Content starts its "viewStack" with the root view. A container that is destroyed
/// while it is on the stack drops out of it.
class UINavigationStack : public UIBehaviour, public virtual IUINavigationStack {
public:
    static void Describe(TypeBuilder<UINavigationStack>& type);

    virtual Handle<UINavigationStackAnimationController> NavigationAnimationController() const {
        return _navigationAnimationController;
    }

    UIViewList ViewStack() const override;
    std::vector<Handle<IUIStackableContainer>> ContainerStack() const override;
    /// Takes those that are components.
    void SetViews(const UIViewList& views) override;
    Handle<UIView> RootView() const { return IUINavigationStack::RootView().As<UIView>(); }

    /// Presents the container's view on the top view, animates, enters it in the lists and has it report. Throws
    /// `InvalidCastError` for anything but a `UIStackableContainer`.
    void Push(const Handle<IUIStackableContainer>& stackable, const UINavigationCompletion& completion = {},
              const UIOptions& options = {}) override;
    using IUINavigationStack::Push;

    /// Pushes the container on that object, and gives it. Throws `MissingComponentError` when there is none.
    Handle<IUIStackableContainer> Push(const Handle<SceneObject>& object, const UINavigationCompletion& completion = {},
                                       const UIOptions& options = {});
    /// The same for a new copy of a template, which may be given by any of its components.
    Handle<IUIStackableContainer> InstantiateAndPush(const Handle<SceneElement>& original,
                                                     const Placement& placement = {},
                                                     const UINavigationCompletion& completion = {},
                                                     const UIOptions& options = {});
    /// Loads a view scene, whose container is pushed here once that scene is initialised.
    Ref<GameSceneHandle> LoadAndPush(const GameScene& gameScene, const UINavigationCompletion& completion = {},
                                     const UIOptions& options = {});

    /// Dismisses the top container's view, animates and has the container report. Unless that has an animation of its
    /// own, it is still in the lists when the completion runs.
    bool Pop(const UINavigationCompletion& completion = {}, const UIOptions& options = {}) override;

    Observable<UINavigationEvent> OnPushedStackableAsObservable() const override { return _onPushedStackable; }
    Observable<UINavigationEvent> OnPoppedStackableAsObservable() const override { return _onPoppedStackable; }

protected:
    virtual void AddToViewStack(const Handle<UIStackableContainer>& container);
    virtual void RemoveFromViewStack(const Handle<UIStackableContainer>& container);

    bool PopThen(const Action<>& next, const UIOptions& options) override;

private:
    using AnimationHook = decltype(&UINavigationStackAnimationController::AnimatePush);

    bool PopTop(const UINavigationCompletion& completion, const UIOptions& options, const Action<>& onRemoved);
    void FinishPop(const Handle<UIStackableContainer>& container, const UINavigationCompletion& completion,
                   const UIOptions& options);
    void Animate(AnimationHook hook, const Handle<UIStackableContainer>& container, const UIOptions& options,
                 const Action<>& step);
    /// `completion`, followed by `event`.
    UINavigationCompletion Reporting(const UINavigationCompletion& completion, const Event<UINavigationEvent>& event);

    Handle<UINavigationStackAnimationController> _navigationAnimationController;
    UIViewList _viewStack;
    std::vector<Handle<UIStackableContainer>> _containerStack;
    Event<UINavigationEvent> _onPushedStackable;
    Event<UINavigationEvent> _onPoppedStackable;
};

} // namespace Quill::Trellis
