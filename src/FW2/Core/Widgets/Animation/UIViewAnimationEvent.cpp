/*
 * Turns each of the eight transition hooks of a view into an event that content can bind
 * animations to. Every Animate method hands Run its own flag, event and continuation slot, so the
 * hooks do not affect each other. Without the flag the transition goes on as soon as the event has
 * been raised; with it, the continuation waits in the slot until the matching ConsumeDeferred
 * method passes that slot to Consume.
 */
#include "FW2/Core/Widgets/Animation/UIViewAnimationEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIViewAnimationEvent, UIViewAnimationController);

// The consume methods are exposed by name so that content can call them. A hook whose flag content
// sets needs such a call, or its transition stays held.
void UIViewAnimationEvent::Describe(TypeBuilder<UIViewAnimationEvent>& type) {
    type.Field<&UIViewAnimationEvent::_deferPresent>("deferPresent")
        .Field<&UIViewAnimationEvent::_deferOnPresent>("deferOnPresent")
        .Field<&UIViewAnimationEvent::_deferDismiss>("deferDismiss")
        .Field<&UIViewAnimationEvent::_deferOnDismiss>("deferOnDismiss")
        .Field<&UIViewAnimationEvent::_deferShow>("deferShow")
        .Field<&UIViewAnimationEvent::_deferOnShow>("deferOnShow")
        .Field<&UIViewAnimationEvent::_deferHide>("deferHide")
        .Field<&UIViewAnimationEvent::_deferOnHide>("deferOnHide")
        .Field<&UIViewAnimationEvent::_present>("present")
        .Field<&UIViewAnimationEvent::_onPresent>("onPresent")
        .Field<&UIViewAnimationEvent::_dismiss>("dismiss")
        .Field<&UIViewAnimationEvent::_onDismiss>("onDismiss")
        .Field<&UIViewAnimationEvent::_show>("show")
        .Field<&UIViewAnimationEvent::_onShow>("onShow")
        .Field<&UIViewAnimationEvent::_hide>("hide")
        .Field<&UIViewAnimationEvent::_onHide>("onHide")
        .Method<&UIViewAnimationEvent::ConsumeDeferredPresent>("ConsumeDeferredPresent")
        .Method<&UIViewAnimationEvent::ConsumeDeferredOnPresent>("ConsumeDeferredOnPresent")
        .Method<&UIViewAnimationEvent::ConsumeDeferredDismiss>("ConsumeDeferredDismiss")
        .Method<&UIViewAnimationEvent::ConsumeDeferredOnDismiss>("ConsumeDeferredOnDismiss")
        .Method<&UIViewAnimationEvent::ConsumeDeferredShow>("ConsumeDeferredShow")
        .Method<&UIViewAnimationEvent::ConsumeDeferredOnShow>("ConsumeDeferredOnShow")
        .Method<&UIViewAnimationEvent::ConsumeDeferredHide>("ConsumeDeferredHide")
        .Method<&UIViewAnimationEvent::ConsumeDeferredOnHide>("ConsumeDeferredOnHide");
}

// The slot is a reference to a member, so what is stored here outlasts the call. Handlers get the
// sender, view and options in both cases, but not the continuation.
void UIViewAnimationEvent::Run(bool defer, const HookEvent& event, Action<>& deferred, const Handle<Object>& sender,
                               const Handle<IUIView>& view, const Action<>& next, const UIOptions& options) {
    // Captures next by value, because the caller's action may be gone when the hook is consumed.
    // The slot is filled even if next is unset; consuming it then simply empties it.
    if (defer) {
        // Stored before the raise, so that a handler may let it go on at once.
        deferred = [next] { next.InvokeIfSet(); };
        event.Raise(New<EventData>(sender, view, options));
        return;
    }
    // Here the handlers run first and next follows in the same call, so an animation they start is
    // not waited for.
    event.Raise(New<EventData>(sender, view, options));
    next.InvokeIfSet();
}

// Emptying the slot before the call means that a second consume finds nothing to run. Suppose a
// held show continues into another show that defers: its continuation lands in the empty slot and
// stays there, whereas clearing the slot after the call would wipe it.
void UIViewAnimationEvent::Consume(Action<>& deferred) {
    // The continuation may start another transition that defers on this same hook.
    const Action<> continuation = std::exchange(deferred, nullptr);
    continuation.InvokeIfSet();
}

void UIViewAnimationEvent::AnimatePresent(const Handle<Object>& sender, const Handle<IUIView>& view,
                                          const Action<>& next, const UIOptions& options) {
    // Present is the request and OnPresent a separate hook with its own flag, so holding one does
    // not hold the other. The same goes for the other three pairs.
    Run(_deferPresent, _present, _deferredPresent, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateOnPresent(const Handle<Object>& sender, const Handle<IUIView>& view,
                                            const Action<>& next, const UIOptions& options) {
    Run(_deferOnPresent, _onPresent, _deferredOnPresent, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateDismiss(const Handle<Object>& sender, const Handle<IUIView>& view,
                                          const Action<>& next, const UIOptions& options) {
    Run(_deferDismiss, _dismiss, _deferredDismiss, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateOnDismiss(const Handle<Object>& sender, const Handle<IUIView>& view,
                                            const Action<>& next, const UIOptions& options) {
    Run(_deferOnDismiss, _onDismiss, _deferredOnDismiss, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateShow(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                                       const UIOptions& options) {
    Run(_deferShow, _show, _deferredShow, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateOnShow(const Handle<Object>& sender, const Handle<IUIView>& view,
                                         const Action<>& next, const UIOptions& options) {
    Run(_deferOnShow, _onShow, _deferredOnShow, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateHide(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                                       const UIOptions& options) {
    Run(_deferHide, _hide, _deferredHide, sender, view, next, options);
}

void UIViewAnimationEvent::AnimateOnHide(const Handle<Object>& sender, const Handle<IUIView>& view,
                                         const Action<>& next, const UIOptions& options) {
    Run(_deferOnHide, _onHide, _deferredOnHide, sender, view, next, options);
}

} // namespace Quill::FW2
