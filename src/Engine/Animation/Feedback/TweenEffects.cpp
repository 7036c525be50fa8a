/*
 * Moves one property of a target between two values. Capture finds the property and notes its
 * initial value, on which offsets, missing ends and Restore all rest, so it has to come before the
 * other hooks. Begin fixes both ends for the play, and Apply only blends between them.
 */
#include "Engine/Animation/Feedback/TweenEffects.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(PropertyDrivingEffect, TimedEffect);
QUILL_REGISTER(TweenEffect, PropertyDrivingEffect);
QUILL_REGISTER(PositionEffect, TweenEffect);
QUILL_REGISTER(RotationEffect, TweenEffect);
QUILL_REGISTER(ScaleEffect, TweenEffect);
QUILL_REGISTER(FadeEffect, TweenEffect);
QUILL_REGISTER(ColorEffect, TweenEffect);
QUILL_REGISTER(PropertyEffect, TweenEffect);

void PropertyDrivingEffect::Describe(TypeBuilder<PropertyDrivingEffect>& type) {
    type.Field<&PropertyDrivingEffect::_target>("target");
}

void PropertyDrivingEffect::Capture() {
    const Handle<SceneObject> target = OrOwnObject(_target);
    _property = target ? AnimatedProperty::Find(*target, _propertyName) : AnimatedProperty();
    _initial = _property.Read();
}

void TweenEffect::Describe(TypeBuilder<TweenEffect>& type) {
    type.Field<&TweenEffect::_from>("from")
        .Field<&TweenEffect::_to>("to")
        .Field<&TweenEffect::_isRelative>("relative")
        .Field<&TweenEffect::_curve>("curve");
}

void TweenEffect::SetRange(float from, float to) {
    _from = PropertyValue::Of(from);
    _to = PropertyValue::Of(to);
}

void TweenEffect::Capture() {
    PropertyDrivingEffect::Capture();
    // A fresh capture makes the start remembered from earlier plays meaningless.
    _firstStart.reset();
}

void TweenEffect::Restore() {
    // Writes only the channels driven here, leaving the others to whatever else changes them.
    Property().Write(InitialOfOwnChannels());
}

void TweenEffect::ShowStart() {
    if (!IsBackward() && _from != PropertyValue()) {
        Property().Write(Absolute(_from));
    }
}

void TweenEffect::Begin() {
    _end = Absolute(_to).Or(InitialOfOwnChannels());
    // These would creep away from their place if a replay began wherever the last play was cut short.
    const bool returnsToStart = _curve.Evaluate(1.0f) == 0.0f;
    // With an initial 100 and a relative "to" of 10, a replay begun at 105 still runs from 100 to
    // 110.
    if (_isRelative || returnsToStart) {
        _start = Absolute(_from).Or(Initial());
    } else if (IsBackward()) {
        _start = Absolute(_from).Or(_firstStart.value_or(Initial()));
    } else {
        _start = Absolute(_from).Or(Property().Read());
        // Keeps the earliest start: after forward plays from 30 and then from 50, a backward play
        // leads to 30.
        _firstStart = _firstStart.value_or(_start);
    }
}

void TweenEffect::Apply(float progress) {
    Property().Write(PropertyValue::Blend(_start, _end, _curve ? _curve.Evaluate(progress) : progress));
}

PropertyValue TweenEffect::Absolute(const PropertyValue& written) const {
    const PropertyValue value = Property().Expand(written);
    return _isRelative ? Initial().Plus(value) : value;
}

PropertyValue TweenEffect::InitialOfOwnChannels() const {
    // With neither end written nothing narrows the choice, and the whole initial value counts.
    const PropertyValue driven = Absolute(_from).Or(Absolute(_to));
    return driven == PropertyValue() ? Initial() : Initial().Within(driven);
}

void PropertyEffect::Describe(TypeBuilder<PropertyEffect>& type) {
    // Capture reads this name, so a change takes effect only at the next capture.
    type.Field<&PropertyEffect::_propertyName>("property");
}

} // namespace Quill::Engine
