#pragma once

#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::Trellis {

/// A push or pop that has ended, as its stack reports it.
struct UINavigationEvent {
    Handle<IUINavigationStack> navigationStack;
    Handle<IUIStackableContainer> container;
    UIOptions options;
};

/// The same, as the container reports it.
struct UIStackableEvent {
    Handle<IUINavigationStack> navigationStack;
    Handle<IUIStackable> stackable;
    UIOptions options;
};

/// What a navigation stack holds: the carrier of one view.
class IUIStackableContainer : public virtual Object {
public:
    virtual Handle<IUIView> View() const = 0;
    /// Empty while it is on none.
    virtual Handle<IUINavigationStack> NavigationStack() const = 0;

    virtual void OnPush(const Handle<IUINavigationStack>& navigationStack, const UINavigationCompletion& completion,
                        const UIOptions& options);
    virtual void OnPop(const Handle<IUINavigationStack>& navigationStack, const UINavigationCompletion& completion,
                       const UIOptions& options);

    virtual Observable<UIStackableEvent> OnPushAsObservable() const { return {}; }
    virtual Observable<UIStackableEvent> OnPopAsObservable() const { return {}; }
};

/// Leads from a view to a container that a stack can push.
class IUINavigationLink : public virtual Object {
public:
    virtual Handle<IUIView> Port() const = 0;
    virtual Handle<IUIStackableContainer> Destination() const = 0;
};

/// Screens that lie one on top of another over a root view. No operation waits, and nothing guards against a second
/// one while the first is animating.
class IUINavigationStack : public virtual Object {
public:
    using UnwindCompletion = Action<const Handle<IUINavigationStack>&, const UIOptions&>;

    /// From the root up.
    virtual UIViewList ViewStack() const = 0;
    /// From the bottom up. The root view has none.
    virtual std::vector<Handle<IUIStackableContainer>> ContainerStack() const = 0;
    virtual void SetViews(const UIViewList& views) = 0;
    Handle<IUIView> RootView() const;
    Handle<IUIView> TopView() const;

    virtual void Push(const Handle<IUIStackableContainer>& stackable, const UINavigationCompletion& completion = {},
                      const UIOptions& options = {});
    void Push(const Handle<IUINavigationLink>& navigationLink, const UINavigationCompletion& completion = {},
              const UIOptions& options = {});

    /// False, and no completion, when it holds no container.
    virtual bool Pop(const UINavigationCompletion& completion = {}, const UIOptions& options = {});
    /// Pops one container after the other. False when the root view is on top already.
    bool PopToRoot(const UnwindCompletion& completion = {}, const UIOptions& options = {});
    /// Pops what lies above `view`. False for the root view, and for one that is not on the stack.
    bool PopTo(const Handle<IUIView>& view, const UnwindCompletion& completion = {}, const UIOptions& options = {});

    virtual Observable<UINavigationEvent> OnPushedStackableAsObservable() const { return {}; }
    virtual Observable<UINavigationEvent> OnPoppedStackableAsObservable() const { return {}; }

protected:
    /// `Pop`, calling `next` when the stack is ready for another.
    virtual bool PopThen(const Action<>& next, const UIOptions& options) { return Pop(next, options); }

private:
    void Unwind(int count, const UnwindCompletion& completion, const UIOptions& options);
};

} // namespace Quill::Trellis
