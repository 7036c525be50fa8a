#pragma once

#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Trellis/GameSkeleton/UI/Signals/UIViewEventChannel.h"
#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIButtonEvents.h"

namespace Quill::Trellis {

/// Holds a lock from each click until it is resolved: on the handlers on its view's object and, with
/// "broadcastMessage", on all that listen to broadcasts. The button needs a resolver, or the lock is never released.
class LocksOnClickUntilOnResolve final : public InvokesOnUIButtonEvents {
public:
    static void Describe(TypeBuilder<LocksOnClickUntilOnResolve>& type);

    UIButtonEventScope Scope() const override { return _scope; }
    UIButtonEventTypes Events() const override { return UIButtonEventTypes::All; }
    bool SubscribesOnEnable() const override { return _subscribesOnEnable; }
    int Channel() const { return _channel; }
    uint32_t ChannelMask() const { return _channelMask; }
    bool BroadcastMessage() const { return _broadcastMessage; }

    void OnClick(const Ref<UIButtonClickEvent>& click) override;
    void OnResolve(const UIButtonResolveEvent& resolve) override;

private:
    /// A button that goes while its clicks wait for their resolvers releases their locks, which nothing else would.
    void OnDestroy() override;
    /// A button switched off while its clicks wait, such as one on a display that the work's end replaces, still
    /// hears them resolve: otherwise their locks would hold for good.
    void OnEnable() override;
    void OnDisable() override;

    template <class Signal>
    void Send(void (IUILockMessageHandler::*message)(int, uint32_t)) const;

    int _unresolvedClicks = 0;
    Subscription _resolvesWhileDisabled;

    UIButtonEventScope _scope = UIButtonEventScope::Direct;
    bool _subscribesOnEnable = false;
    int _channel = 0;
    uint32_t _channelMask = AllLockChannels;
    bool _broadcastMessage = false;
};

/// Base of the traits that count lock messages, and change something while any is outstanding. The count outlasts
/// the trait being disabled.
class InvokesOnUILockMessages : public UITrait, public IUILockMessageHandler {
public:
    static void Describe(TypeBuilder<InvokesOnUILockMessages>& type);

    virtual int Channel() const { return _channel; }
    virtual uint32_t ChannelMask() const { return _channelMask; }
    virtual bool ListenToBroadcasts() const { return _listenToBroadcasts; }

    void Retain(int channel, uint32_t channelMask) override;
    void Release(int channel, uint32_t channelMask) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _lockSubscriptions.Clear(); }

    virtual void OnRetain(const OnUILockRetainEvent& signal) { Retain(signal.channel, signal.channelMask); }
    virtual void OnRelease(const OnUILockReleaseEvent& signal) { Release(signal.channel, signal.channelMask); }
    virtual void OnLock() = 0;
    virtual void OnUnlock() = 0;

private:
    bool IsAddressedBy(int channel, uint32_t channelMask) const;

    int _channel = 0;
    uint32_t _channelMask = AllLockChannels;
    bool _listenToBroadcasts = false;
    UILock _lock;
    Subscriptions _lockSubscriptions;
};

/// Makes the controls under a canvas group deaf while it is locked.
class SetsCanvasGroupInteractablePropertyOnUILockMessages final : public InvokesOnUILockMessages {
public:
    static void Describe(TypeBuilder<SetsCanvasGroupInteractablePropertyOnUILockMessages>& type);

private:
    void OnLock() override { SetGroupInteractable(false); }
    void OnUnlock() override { SetGroupInteractable(true); }
    void SetGroupInteractable(bool isInteractable);

    Handle<CanvasGroup> _canvasGroup;
};

/// Disables its view while it is locked.
class SetsViewEnabledPropertyOnUILockMessages final : public InvokesOnUILockMessages {
    void OnLock() override { SetViewEnabled(false); }
    void OnUnlock() override { SetViewEnabled(true); }
    void SetViewEnabled(bool isEnabled);
};

/// Hides its view while it is locked.
class SetsViewHiddenPropertyOnUILockMessages final : public InvokesOnUILockMessages {
    void OnLock() override { SetViewHidden(true); }
    void OnUnlock() override { SetViewHidden(false); }
    void SetViewHidden(bool isHidden);
};

} // namespace Quill::Trellis
