#pragma once

#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Buttons/UILock.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"
#include "Trellis/Signals/SignalBroadcaster.h"

namespace Quill::Trellis {

/// Carries transitions, clicks and locks between views that do not know each other. Nothing reaches it unless a
/// trait or a publisher puts it there.
struct IUIViewEventChannel : ISignalChannel {};
using UIViewEventBroadcaster = ScopedSignalBroadcaster<IUIViewEventChannel>;

/// A view's transition, on the channel.
struct UIViewTransitionEventSignal : UIViewTransitionEvent, IScopedSignal<IUIViewEventChannel> {
    UIViewTransitionEventSignal(const UIViewTransitionEvent& event) : UIViewTransitionEvent(event) {}
};

struct OnUIViewPresentEvent : UIViewTransitionEventSignal {};
struct OnUIViewDismissEvent : UIViewTransitionEventSignal {};
struct OnUIViewShowEvent : UIViewTransitionEventSignal {};
struct OnUIViewHideEvent : UIViewTransitionEventSignal {};

/// A click, on the channel. It stands for the click itself wherever a resolvable is wanted.
class OnUIButtonClickEvent : public IScopedSignal<IUIViewEventChannel> {
public:
    explicit OnUIButtonClickEvent(Ref<UIButtonClickEvent> event) : _event(std::move(event)) {}

    const Ref<UIButtonClickEvent>& Event() const { return _event; }
    const Handle<UIButton>& Button() const { return _event->Button(); }
    operator Ref<IUIResolvable>() const { return _event; }

    bool IsResolved() const { return _event->IsResolved(); }
    bool IsResolvable() const { return _event->IsResolvable(); }
    void SetResolvers(const std::vector<Handle<IUIResolver>>& resolvers) const { _event->SetResolvers(resolvers); }
    void ResolveFor(const Handle<IUIResolver>& resolver) const { _event->ResolveFor(resolver); }
    void ResolveAll() const { _event->ResolveAll(); }

private:
    Ref<UIButtonClickEvent> _event;
};

/// The end of a click, on the channel.
class OnUIButtonResolveEvent : public IScopedSignal<IUIViewEventChannel> {
public:
    explicit OnUIButtonResolveEvent(const UIButtonResolveEvent& event) : _event(event) {}

    const UIButtonResolveEvent& Event() const { return _event; }
    const Handle<UIButton>& Button() const { return _event.Button(); }

private:
    UIButtonResolveEvent _event;
};

/// A lock message for every handler that listens to broadcasts.
struct UILockEventSignal : IScopedSignal<IUIViewEventChannel> {
    int channel = 0;
    uint32_t channelMask = AllLockChannels;
};

struct OnUILockRetainEvent : UILockEventSignal {};
struct OnUILockReleaseEvent : UILockEventSignal {};

} // namespace Quill::Trellis
