/*
 * Keeps a list of views and a list of the containers that brought them, and carries out each push
 * and pop as a chain of callbacks. A push presents the view on the top view, runs the stack's
 * animation, enters the container in the lists and then lets it animate and report. A pop
 * dismisses the view, runs the stack's animation, notifies the container and then takes it off the
 * lists. The lists therefore lag behind a push or pop that is still under way. Callbacks that may
 * arrive late are tied to the life of the stack or the container.
 */
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/LiveLinks.h"
#include "Trellis/GameSkeleton/UI/Presentable.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

namespace Quill::Trellis {

QUILL_REGISTER(UINavigationStack, UIBehaviour);

void UINavigationStack::Describe(TypeBuilder<UINavigationStack>& type) {
    // The lambdas leave out completion and options, so content gets the defaults. "Push" is
    // entered twice, and the argument type tells a container from a link.
    type.Field<&UINavigationStack::_navigationAnimationController>("navigationAnimationController")
        .Field<&UINavigationStack::_viewStack>("viewStack")
        .Field<&UINavigationStack::_containerStack>("containerStack")
        .Field<&UINavigationStack::_onPushedStackable>("onPushedStackable")
        .Field<&UINavigationStack::_onPoppedStackable>("onPoppedStackable")
        .Method<[](UINavigationStack& stack, const Handle<IUIStackableContainer>& top) { stack.Push(top); }>("Push")
        .Method<[](UINavigationStack& stack, const Handle<IUINavigationLink>& link) { stack.Push(link); }>("Push")
        .Method<[](UINavigationStack& stack) { stack.Pop(); }>("Pop")
        .Method<[](UINavigationStack& stack) { stack.PopToRoot(); }>("PopToRoot")
        .Method<[](UINavigationStack& stack, const Handle<IUIView>& view) { stack.PopTo(view); }>("PopTo");
}

UIViewList UINavigationStack::ViewStack() const {
    return LiveLinks<IUIView>(_viewStack);
}

std::vector<Handle<IUIStackableContainer>> UINavigationStack::ContainerStack() const {
    return LiveLinks<IUIStackableContainer>(_containerStack);
}

void UINavigationStack::SetViews(const UIViewList& views) {
    // Views that are not components are dropped without notice. The container list stays as it is,
    // so a later Pop still goes by the containers pushed, not by the views set here.
    _viewStack = Where(views, [](const Handle<IUIView>& view) { return view.Is<Component>(); });
}

void UINavigationStack::Push(const Handle<IUIStackableContainer>& stackable, const UINavigationCompletion& completion,
                             const UIOptions& options) {
    // The cast comes first, so that a container of the wrong kind throws before anything is
    // presented.
    const Handle<UIStackableContainer> container = stackable.Cast<UIStackableContainer>();
    const Action<> enter = WhileAlive(container, [=, this] {
        // The lists are filled before the container is told, so completions and event handlers
        // already find it on the stack.
        AddToViewStack(container);
        container->OnPush(this, Reporting(completion, _onPushedStackable), options);
    });
    // Captured by copy, because this may run after Push has returned.
    const auto onPresented = [=, this] {
        Animate(&UINavigationStackAnimationController::AnimatePush, container, options, enter);
    };
    TopView()->Present(container->View(), WhileAlive(this, onPresented), options);
}

Handle<IUIStackableContainer> UINavigationStack::Push(const Handle<SceneObject>& object,
                                                      const UINavigationCompletion& completion,
                                                      const UIOptions& options) {
    const Handle<IUIStackableContainer> container =
        RequirePresentable<UIStackableContainer, IUIStackableContainer>(object);
    Push(container, completion, options);
    // Given back at once: the presentation and animations may still be running, and the container
    // may not be in the lists yet.
    return container;
}

Handle<IUIStackableContainer> UINavigationStack::InstantiateAndPush(const Handle<SceneElement>& original,
                                                                    const Placement& placement,
                                                                    const UINavigationCompletion& completion,
                                                                    const UIOptions& options) {
    return Push(Instantiate(original->GetObject(), placement), completion, options);
}

Ref<GameSceneHandle> UINavigationStack::LoadAndPush(const GameScene& gameScene,
                                                    const UINavigationCompletion& completion,
                                                    const UIOptions& options) {
    return LoadViewScene(gameScene, UISceneOperation::Push, this, completion, options);
}

bool UINavigationStack::Pop(const UINavigationCompletion& completion, const UIOptions& options) {
    return PopTop(completion, options, nullptr);
}

void UINavigationStack::AddToViewStack(const Handle<UIStackableContainer>& container) {
    RemoveDeadLinks(_containerStack);
    RemoveDeadLinks(_viewStack);
    AddUnique(_containerStack, container);
    // The same filter as in SetViews. The two lists need not match index by index: with a root
    // view from content and one container pushed, there are two views and one container.
    if (container->View().Is<Component>()) {
        AddUnique(_viewStack, container->View());
    }
}

// Goes by identity and not by position, so it takes out the container that was popped even if
// another was entered during the animation.
void UINavigationStack::RemoveFromViewStack(const Handle<UIStackableContainer>& container) {
    Remove(_containerStack, container);
    Remove(_viewStack, container->View());
}

bool UINavigationStack::PopThen(const Action<>& next, const UIOptions& options) {
    // The container's animation decides which comes last: the pop's completion, or its leaving the lists.
    const Action<> arrive = [next, awaited = 2]() mutable {
        // The one closure serves as completion and as removal callback, so the count goes 2, 1, 0
        // and `next` runs on the second call. If the stack is empty, PopTop calls neither, and
        // `next` does not run.
        if (--awaited == 0) {
            next();
        }
    };
    return PopTop(arrive, options, arrive);
}

bool UINavigationStack::PopTop(const UINavigationCompletion& completion, const UIOptions& options,
                               const Action<>& onRemoved) {
    // Destroyed containers go first, so that back() is a live one and a stack of dead links counts
    // as empty.
    RemoveDeadLinks(_containerStack);
    if (_containerStack.empty()) {
        // Nothing was begun, so neither the completion nor `onRemoved` is called.
        return false;
    }
    // Only read here; the container stays in the list until FinishPop.
    const Handle<UIStackableContainer> top = _containerStack.back();
    // The animation gets the options of the pop, while the completion and events get those that
    // the dismissal hands back.
    const auto onDismissed = [=, this](const Handle<Object>&, const Handle<IUIView>&, const UIOptions& dismissOptions) {
        Animate(&UINavigationStackAnimationController::AnimatePop, top, options, [=, this] {
            FinishPop(top, completion, dismissOptions);
            onRemoved.InvokeIfSet();
        });
    };
    // The view has no superview if that was destroyed, or if somebody has dismissed the view behind the stack's back.
    const Handle<IUIView> view = top->View();
    const Handle<IUIView> presenter = view->IsPresented() ? view->Superview() : view;
    presenter->Dismiss(view, WhileAlive(this, onDismissed), options);
    // True says that a pop has begun, not that it has ended.
    return true;
}

void UINavigationStack::FinishPop(const Handle<UIStackableContainer>& container,
                                  const UINavigationCompletion& completion, const UIOptions& options) {
    // Built before the check, so that the completion and the event run even for a container that
    // is gone. Its dead link is cleared from the lists by the next push or pop.
    const UINavigationCompletion report = Reporting(completion, _onPoppedStackable);
    // A screen that is destroyed on being dismissed does not live through the stack's animation.
    if (!container) {
        report.InvokeIfSet(this, container, options);
        return;
    }
    container->OnPop(this, report, options);
    // OnPop may already have run the report, and the code called there may have destroyed the
    // container, whose view is read next.
    if (container) {
        RemoveFromViewStack(container);
    }
}

// `step` is the rest of the push or pop. With a controller it waits until the hook calls it;
// without one it runs before Animate returns.
void UINavigationStack::Animate(AnimationHook hook, const Handle<UIStackableContainer>& container,
                                const UIOptions& options, const Action<>& step) {
    if (const Handle<UINavigationStackAnimationController> controller = NavigationAnimationController()) {
        ((*controller).*hook)(this, container, WhileAlive(this, step), options);
    } else {
        step();
    }
}

UINavigationCompletion UINavigationStack::Reporting(const UINavigationCompletion& completion,
                                                    const Event<UINavigationEvent>& event) {
    // `event` is held by reference and is a member of this stack, so the closure must not run once
    // the stack is gone. The guard sees to that.
    return WhileAlive(this, [this, completion, &event](const Handle<IUINavigationStack>&,
                                                       const Handle<IUIStackableContainer>& container,
                                                       const UIOptions& options) {
        completion.InvokeIfSet(this, container, options);
        event.Raise({.navigationStack = this, .container = container, .options = options});
    });
}

} // namespace Quill::Trellis
