#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIButtonEvents.h"

#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Signals/UIViewEventChannel.h"

namespace Quill::Trellis {

QUILL_REGISTER(InvokesOnUIButtonEvents, UITrait);

void InvokesOnUIButtonEvents::Describe(TypeBuilder<InvokesOnUIButtonEvents>& type) {
    type.Method<&InvokesOnUIButtonEvents::OnClick>("OnClick").Method<&InvokesOnUIButtonEvents::OnResolve>("OnResolve");
}

void InvokesOnUIButtonEvents::OnEnable() {
    const Handle<UIButton> button = View().As<UIButton>();
    if (!SubscribesOnEnable() || !button) {
        return;
    }
    if (Hears(UIButtonEventScope::Direct, UIButtonEventTypes::OnClick)) {
        _buttonSubscriptions += button->OnClickAsObservable().Subscribe(this, &InvokesOnUIButtonEvents::OnClick);
    }
    if (Hears(UIButtonEventScope::Direct, UIButtonEventTypes::OnResolve)) {
        _buttonSubscriptions += button->OnResolveAsObservable().Subscribe(this, &InvokesOnUIButtonEvents::OnResolve);
    }
    if (Hears(UIButtonEventScope::Broadcast, UIButtonEventTypes::OnClick)) {
        _buttonSubscriptions += UIViewEventBroadcaster::Subscribe<OnUIButtonClickEvent>(
            this, [this](const OnUIButtonClickEvent& signal) { OnClick(signal.Event()); });
    }
    if (Hears(UIButtonEventScope::Broadcast, UIButtonEventTypes::OnResolve)) {
        _buttonSubscriptions += UIViewEventBroadcaster::Subscribe<OnUIButtonResolveEvent>(
            this, [this](const OnUIButtonResolveEvent& signal) { OnResolve(signal.Event()); });
    }
}

bool InvokesOnUIButtonEvents::Hears(UIButtonEventScope scope, UIButtonEventTypes type) const {
    return HasFlag(Scope(), scope) && HasFlag(Events(), type);
}

} // namespace Quill::Trellis
