#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIResolvableEventWrapper.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Trellis {

/// A button whose clicks stay open until its resolvers have finished the work that they start.
class UIButton : public UIView, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<UIButton>& type);

    // These take in the wrapped button: its switch and its own interactable flag.
    bool IsEnabled() const override;
    void SetEnabled(bool isEnabled) override;
    /// Enabled, and under no canvas group that forbids interaction.
    bool IsInteractable() const { return IsEnabled() && WrappedButton()->IsInteractable(); }

    UIResolvableEventWrapper<UIButtonClickEvent>& OnClick() { return _onClick; }
    Observable<Ref<UIButtonClickEvent>> OnClickAsObservable() const { return _onClick.AsObservable(); }
    Observable<UIButtonResolveEvent> OnResolveAsObservable() const { return _onResolve; }

    /// As if it were tapped; does nothing unless it is interactable.
    virtual void Click();
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    virtual void OnButtonClick();
    virtual void OnButtonClickResolved();

private:
    Handle<Button> WrappedButton() const { return _button ? _button : RequireComponent<Button>(); }

    /// Content may leave it out for the one on the same object.
    Handle<Button> _button;
    UIResolvableEventWrapper<UIButtonClickEvent> _onClick;
    Event<UIButtonResolveEvent> _onResolve;
};

} // namespace Quill::Trellis
