/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Presses
 * and drags go through OnDrag, which turns the pointer's place along the track into a value for
 * SetValue; that stores it, moves the visuals and raises the event on a change.
 */
#include "Engine/UI/Controls/Slider.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ScreenPoints.h"

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

QUILL_REGISTER(Slider, Selectable);

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field<&Slider::_value>("value")
        .Field<&Slider::_minValue>("minValue")
        .Field<&Slider::_maxValue>("maxValue")
        .Field<&Slider::_wholeNumbers>("wholeNumbers")
        .Field<&Slider::_fill>("fill")
        .Field<&Slider::_handle>("handle")
        .Field<&Slider::_onValueChanged>("onValueChanged")
        .Method<&Slider::SetValue>("SetValue")
        .Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify");
}

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag that stays on the same whole number raises
    // nothing.
    if (_value != previous) {
        _onValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Halves round to the even number in the default rounding mode, so 2.5 becomes 2.
    _value = std::max(_minValue, std::min(_wholeNumbers ? std::nearbyint(value) : value, _maxValue));
    ShowValue();
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Clamps the value to the new range, raising the event if that moves it, and places the
    // visuals anew even if it does not.
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return InverseLerp(_minValue, _maxValue, _value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pressed place at once, without waiting for a drag.
    OnDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    const Handle<RectTransform> track = Track();
    Vec2 point;
    if (RespondsTo(eventData) && TryScreenToLocal(*track, eventData.position, eventData.pressCamera, point)) {
        const Rect area = track->LocalRect();
        // On a track from -100 to 100, a point at 50 is a share of 0.75, which gives 7.5 in a
        // range of 0 to 10.
        SetValue(std::lerp(_minValue, _maxValue, InverseLerp(area.Min().x, area.Max().x, point.x)));
    }
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (_fill) {
        // Only the horizontal anchors follow the value; the vertical ones stay as laid out.
        _fill->SetAnchors({0.0f, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    }
    if (_handle) {
        _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
    }
}

Handle<RectTransform> Slider::Track() const {
    const Handle<RectTransform> moving = _handle ? _handle : _fill;
    // The anchors set in ShowValue are shares of this parent, so measuring the pointer in it too
    // brings the handle to the pointer.
    return moving ? moving->GetObject()->Parent()->GetRectTransform() : GetRectTransform();
}

} // namespace Quill::Engine
