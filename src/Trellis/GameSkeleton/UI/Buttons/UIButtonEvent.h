#pragma once

#include "Engine/UI/PressHold.h"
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
///
/// Until then, or until a window or screen comes on, no tap on the UI clicks anything, for two seconds at most: what
/// the click started, such as a screen that loads or a chest that opens before its popup, takes only the taps that come
/// after it is shown, and the screen under it none that were meant for it. A button that resolves its own clicks, as a
/// card that stays chosen does, holds nothing.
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
    static constexpr double HoldSeconds = 2.0;

    void FinalResolve();
    /// Whether a resolver other than the button itself is to report, as a screen that the click opens does.
    bool WaitsForOthers() const;

    std::vector<Handle<IUIResolver>> _resolvers;
    bool _isResolved = false;
    Ref<PressHold> _hold;
    Action<> _resolveCallback;
};

/// Says that a click of the button has been resolved.
class UIButtonResolveEvent final : public UIButtonEvent {
public:
    using UIButtonEvent::UIButtonEvent;
};

} // namespace Quill::Trellis
