#pragma once

#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Trellis {

/// Something that happened to a button.
class UIButtonEvent {
public:
    explicit UIButtonEvent(const Handle<UIButton>& button) : _button(button) {}

    const Handle<UIButton>& Button() const { return _button; }
    void SetButton(const Handle<UIButton>& button) { _button = button; }

private:
    Handle<UIButton> _button;
};

/// One click. It is resolved when its last resolver has reported; without resolvers it never is.
class UIButtonClickEvent final : public UIButtonEvent, public IUIResolvable {
public:
    explicit UIButtonClickEvent(const Handle<UIButton>& button, Action<> resolveCallback = nullptr)
        : UIButtonEvent(button), _resolveCallback(std::move(resolveCallback)) {}

    bool IsResolved() const override { return _isResolved; }
    bool IsResolvable() const override { return !_isResolved && !_resolvers.empty(); }
    void SetResolvers(const std::vector<Handle<IUIResolver>>& resolvers) override;
    void ResolveFor(const Handle<IUIResolver>& resolver) override;
    void ResolveAll() override;

private:
    void FinalResolve();

    std::vector<Handle<IUIResolver>> _resolvers;
    bool _isResolved = false;
    Action<> _resolveCallback;
};

/// Says that a click of the button has been resolved.
class UIButtonResolveEvent final : public UIButtonEvent {
public:
    using UIButtonEvent::UIButtonEvent;
};

} // namespace Quill::Trellis
