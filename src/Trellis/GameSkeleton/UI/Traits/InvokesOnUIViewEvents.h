#pragma once

#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

namespace Quill::Trellis {

enum class UIViewEventTypes { None = 0, OnPresent = 1, OnDismiss = 2, OnShow = 4, OnHide = 8, All = 0xFFFF };
QUILL_ENUM(UIViewEventTypes, None, OnPresent, OnDismiss, OnShow, OnHide, All);
QUILL_FLAGS(UIViewEventTypes);

enum class UIViewEventScope {
    /// The transitions of the trait's own view.
    Direct,
    /// Those of any view that are published on the channel, its own included.
    Broadcast,
};

/// Base of the traits that react to transitions.
class InvokesOnUIViewEvents : public UITrait {
public:
    static void Describe(TypeBuilder<InvokesOnUIViewEvents>& type);

    virtual UIViewEventScope Scope() const = 0;
    virtual UIViewEventTypes Events() const = 0;
    /// Otherwise its handlers run only where content binds them.
    virtual bool SubscribesOnEnable() const = 0;

    virtual void OnPresent(const UIViewTransitionEvent& /*event*/) {}
    virtual void OnDismiss(const UIViewTransitionEvent& /*event*/) {}
    virtual void OnShow(const UIViewTransitionEvent& /*event*/) {}
    virtual void OnHide(const UIViewTransitionEvent& /*event*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override { _transitionSubscriptions.Clear(); }

private:
    using Handler = void (InvokesOnUIViewEvents::*)(const UIViewTransitionEvent&);
    using Source = Observable<UIViewTransitionEvent> (IUIView::*)() const;

    template <class Signal>
    void Listen(UIViewEventTypes type, Source source, Handler handler);

    Subscriptions _transitionSubscriptions;
};

/// Reacts to its own view, if content sets "subscribesOnEnable".
class InvokesOnDirectUIViewEvents : public InvokesOnUIViewEvents {
public:
    static void Describe(TypeBuilder<InvokesOnDirectUIViewEvents>& type);

    UIViewEventScope Scope() const override { return UIViewEventScope::Direct; }
    bool SubscribesOnEnable() const override { return _subscribesOnEnable; }

private:
    bool _subscribesOnEnable = false;
};

/// Reacts to every transition on the channel.
class InvokesOnBroadcastUIViewEvents : public InvokesOnUIViewEvents {
public:
    UIViewEventScope Scope() const override { return UIViewEventScope::Broadcast; }
    bool SubscribesOnEnable() const override { return true; }
};

} // namespace Quill::Trellis
