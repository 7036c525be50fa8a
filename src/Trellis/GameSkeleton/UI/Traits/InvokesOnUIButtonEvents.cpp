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
        _onClickBind = button->OnClickAsObservable().Subscribe(this, &InvokesOnUIButtonEvents::OnClick);
    }
    if (Hears(UIButtonEventScope::Direct, UIButtonEventTypes::OnResolve)) {
        _onResolveBind = button->OnResolveAsObservable().Subscribe(this, &InvokesOnUIButtonEvents::OnResolve);
    }
    if (Hears(UIButtonEventScope::Broadcast, UIButtonEventTypes::OnClick)) {
        _onClickBroadcast = UIViewEventBroadcaster::Subscribe<OnUIButtonClickEvent>(
            this, [this](const OnUIButtonClickEvent& signal) { OnClick(signal.Event()); });
    }
    if (Hears(UIButtonEventScope::Broadcast, UIButtonEventTypes::OnResolve)) {
        _onResolveBroadcast = UIViewEventBroadcaster::Subscribe<OnUIButtonResolveEvent>(
            this, [this](const OnUIButtonResolveEvent& signal) { OnResolve(signal.Event()); });
    }
}

void InvokesOnUIButtonEvents::OnDisable() {
    _onClickBind.Dispose();
    _onClickBroadcast.Dispose();
    _onResolveBind.Dispose();
    _onResolveBroadcast.Dispose();
}

bool InvokesOnUIButtonEvents::Hears(UIButtonEventScope scope, UIButtonEventTypes type) const {
    return HasFlag(Scope(), scope) && HasFlag(Events(), type);
}

} // namespace Quill::Trellis
