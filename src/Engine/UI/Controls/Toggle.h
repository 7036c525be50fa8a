/*
 * Declares a two-state control whose clicks go through the same setter as changes made in code,
 * with an optional object to show for each state.
 */
#pragma once

#include "Engine/Events/Event.h"
#include "Engine/UI/Controls/Selectable.h"

namespace Quill::Engine {

/// A switch that each click flips.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Observable<bool> OnValueChanged() const { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    // `SetIsOn` does nothing for an equal value, so the objects are matched to `_isOn` here,
    // however it was set.
    void OnEnable() override {
        Selectable::OnEnable();
        ShowState();
    }
    void ShowState();

    bool _isOn = false;
    Handle<SceneObject> _shownWhenOn;
    Handle<SceneObject> _shownWhenOff;
    Event<bool> _onValueChanged;
};

} // namespace Quill::Engine
