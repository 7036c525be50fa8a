#pragma once

#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

namespace Quill::Trellis {

enum class UIButtonEventTypes { OnClick = 1, OnResolve = 2, All = 3 };

enum class UIButtonEventScope {
    /// The trait's own button.
    Direct = 1,
    /// Any button whose events are published on the channel.
    Broadcast = 2,
    All = 3,
};
QUILL_ENUM(UIButtonEventScope, Direct, Broadcast, All);

/// Base of the traits that react to clicks. Whatever its scope, it subscribes only if its own view is a button.
class InvokesOnUIButtonEvents : public UITrait {
public:
    static void Describe(TypeBuilder<InvokesOnUIButtonEvents>& type);

    virtual UIButtonEventScope Scope() const = 0;
    virtual UIButtonEventTypes Events() const = 0;
    /// Otherwise its handlers run only where content binds them.
    virtual bool SubscribesOnEnable() const = 0;

    virtual void OnClick(const Ref<UIButtonClickEvent>& /*click*/) {}
    virtual void OnResolve(const UIButtonResolveEvent& /*resolve*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Hears(UIButtonEventScope scope, UIButtonEventTypes type) const;

    // Each is empty unless the scope and the event types ask for it.
    Subscription _onClickBind;
    Subscription _onClickBroadcast;
    Subscription _onResolveBind;
    Subscription _onResolveBroadcast;
};

} // namespace Quill::Trellis
