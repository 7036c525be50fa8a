#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Controls/Selectable.h"

namespace Quill::Engine {

/// A number in a range, set by pressing or dragging from left to right.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider() : Selectable(1.0f) {}

    float Value() const { return _value; }
    /// Clamps it, rounds it if the slider takes whole numbers, and raises the event if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    Observable<float> OnValueChanged() const { return _onValueChanged; }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    float NormalizedValue() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnDrag(PointerEventData& eventData) override;

private:
    void OnEnable() override {
        Selectable::OnEnable();
        SetValueWithoutNotify(_value);
    }
    void ShowValue();
    /// The rectangle whose width stands for the whole range.
    Handle<RectTransform> Track() const;

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    /// Stretched from the left edge of its parent to the value.
    Handle<RectTransform> _fill;
    /// Anchored at the value in its parent.
    Handle<RectTransform> _handle;
    Event<float> _onValueChanged;
};

} // namespace Quill::Engine
