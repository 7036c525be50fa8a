/*
 * Turns clicks that wait for their resolve into counted locks, and locks into changes of state.
 * The click trait sends a retain for each pending click and a release for each resolve, to the
 * handlers on its view's object and, if asked, over the broadcast channel. The receiving traits
 * filter these by channel and mask and pass them to a `UILock`, whose lock and unlock signals
 * drive a canvas group or a view. Retains and releases must stay paired, or receivers remain
 * locked.
 */
#include "Trellis/GameSkeleton/UI/Traits/LockTraits.h"

#include "Engine/UI/Pointer/EventDelivery.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <algorithm>

namespace Quill::Trellis {

QUILL_REGISTER(LocksOnClickUntilOnResolve, InvokesOnUIButtonEvents);
QUILL_REGISTER(InvokesOnUILockMessages, UITrait);
QUILL_REGISTER(SetsCanvasGroupInteractablePropertyOnUILockMessages, InvokesOnUILockMessages);
QUILL_REGISTER(SetsViewEnabledPropertyOnUILockMessages, InvokesOnUILockMessages);
QUILL_REGISTER(SetsViewHiddenPropertyOnUILockMessages, InvokesOnUILockMessages);

void LocksOnClickUntilOnResolve::Describe(TypeBuilder<LocksOnClickUntilOnResolve>& type) {
    type.Field<&LocksOnClickUntilOnResolve::_scope>("scope")
        .Field<&LocksOnClickUntilOnResolve::_subscribesOnEnable>("subscribesOnEnable")
        .Field<&LocksOnClickUntilOnResolve::_channel>("channel")
        .Field<&LocksOnClickUntilOnResolve::_channelMask>("channelMask")
        .Field<&LocksOnClickUntilOnResolve::_broadcastMessage>("broadcastMessage");
}

// Uses the trait's own object when there is no view to deliver to. `Signal` has to be the
// counterpart of `message`, since nothing ties them together: a retain event passed with `Release`
// would lock the broadcast listeners while it unlocks the direct ones.
template <class Signal>
void LocksOnClickUntilOnResolve::Send(void (IUILockMessageHandler::*message)(int, uint32_t)) const {
    const Handle<Component> view = View().As<Component>();
    DeliverEvent<IUILockMessageHandler>(view ? view->GetObject() : GetObject(), message, Channel(), ChannelMask());
    if (BroadcastMessage()) {
        UIViewEventBroadcaster::Publish(Signal{{.channel = Channel(), .channelMask = ChannelMask()}});
    }
}

void LocksOnClickUntilOnResolve::OnClick(const Ref<UIButtonClickEvent>& click) {
    // An earlier listener may have resolved it on the spot. The release has then come and gone, and none would follow.
    if (!click->IsResolved()) {
        ++_unresolvedClicks;
        Send<OnUILockRetainEvent>(&IUILockMessageHandler::Retain);
    }
}

void LocksOnClickUntilOnResolve::OnResolve(const UIButtonResolveEvent&) {
    // A click resolved by an earlier listener gets here before OnClick does, possibly with the
    // count at 0. max(0 - 1, 0) keeps it there, so that the next pending click still counts as 1.
    _unresolvedClicks = std::max(_unresolvedClicks - 1, 0);
    Send<OnUILockReleaseEvent>(&IUILockMessageHandler::Release);
}

void LocksOnClickUntilOnResolve::OnEnable() {
    // Must end before the base subscribes again: with both alive, one resolve would run OnResolve
    // twice and send two releases.
    _resolvesWhileDisabled.Dispose();
    InvokesOnUIButtonEvents::OnEnable();
}

void LocksOnClickUntilOnResolve::OnDisable() {
    InvokesOnUIButtonEvents::OnDisable();
    const Handle<UIButton> button = View().As<UIButton>();
    if (_unresolvedClicks == 0 || !SubscribesOnEnable() || !HasFlag(Scope(), UIButtonEventScope::Direct) || !button) {
        return;
    }
    _resolvesWhileDisabled =
        button->OnResolveAsObservable().Subscribe(this, [this](const UIButtonResolveEvent& resolve) {
            OnResolve(resolve);
            // OnResolve has already lowered the count. With 2 clicks pending, the first resolve
            // leaves 1 and the subscription stays; the second leaves 0 and ends it.
            if (_unresolvedClicks == 0) {
                _resolvesWhileDisabled.Dispose();
            }
        });
}

void LocksOnClickUntilOnResolve::OnDestroy() {
    // One release goes out for each pending click, so 3 pending clicks give 3 releases.
    for (; _unresolvedClicks > 0; --_unresolvedClicks) {
        Send<OnUILockReleaseEvent>(&IUILockMessageHandler::Release);
    }
}

void InvokesOnUILockMessages::Describe(TypeBuilder<InvokesOnUILockMessages>& type) {
    type.Field<&InvokesOnUILockMessages::_channel>("channel")
        .Field<&InvokesOnUILockMessages::_channelMask>("channelMask")
        .Field<&InvokesOnUILockMessages::_listenToBroadcasts>("listenToBroadcasts");
}

void InvokesOnUILockMessages::Retain(int channel, uint32_t channelMask) {
    if (IsAddressedBy(channel, channelMask)) {
        _lock.Retain();
    }
}

// Uses the channel and mask as they are now. If they changed while a lock was held, its release
// could be filtered out and the count would stay up.
void InvokesOnUILockMessages::Release(int channel, uint32_t channelMask) {
    if (IsAddressedBy(channel, channelMask)) {
        _lock.Release();
    }
}

// Disabling clears these subscriptions but leaves `_lock` alone, so in between a change of the
// lock calls neither OnLock nor OnUnlock.
void InvokesOnUILockMessages::OnEnable() {
    _lockSubscriptions += _lock.OnLock().Subscribe(this, &InvokesOnUILockMessages::OnLock);
    _lockSubscriptions += _lock.OnUnlock().Subscribe(this, &InvokesOnUILockMessages::OnUnlock);
    if (ListenToBroadcasts()) {
        // Broadcasts end in the same `Retain` and `Release` as direct messages, and so pass the
        // same filter.
        _lockSubscriptions += UIViewEventBroadcaster::Subscribe(this, &InvokesOnUILockMessages::OnRetain);
        _lockSubscriptions += UIViewEventBroadcaster::Subscribe(this, &InvokesOnUILockMessages::OnRelease);
    }
}

bool InvokesOnUILockMessages::IsAddressedBy(int channel, uint32_t channelMask) const {
    // The channels must be equal and the masks must share a bit. For a receiver on channel 0 with
    // mask 6, a message (0, 2) counts, as 2 & 6 = 2; (0, 1) gives 0 and does not, and (1, 6) fails
    // on the channel. A mask of 0 on either side matches nothing.
    return channel == Channel() && (channelMask & ChannelMask()) != 0;
}

void SetsCanvasGroupInteractablePropertyOnUILockMessages::Describe(
    TypeBuilder<SetsCanvasGroupInteractablePropertyOnUILockMessages>& type) {
    type.Field<&SetsCanvasGroupInteractablePropertyOnUILockMessages::_canvasGroup>("canvasGroup");
}

void SetsCanvasGroupInteractablePropertyOnUILockMessages::SetGroupInteractable(bool isInteractable) {
    // Without a group the lock is still counted, but changes nothing.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(isInteractable);
    }
}

// Unlocking passes true whatever the view was before the lock, so a view that was already disabled
// comes out enabled.
void SetsViewEnabledPropertyOnUILockMessages::SetViewEnabled(bool isEnabled) {
    if (const Handle<UIView> view = View().As<UIView>()) {
        view->SetEnabled(isEnabled);
    }
}

// Likewise, unlocking shows a view that was hidden before the lock.
void SetsViewHiddenPropertyOnUILockMessages::SetViewHidden(bool isHidden) {
    if (const Handle<UIView> view = View().As<UIView>()) {
        view->SetHidden(isHidden);
    }
}

} // namespace Quill::Trellis
