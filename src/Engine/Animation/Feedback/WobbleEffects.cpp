/*
 * Swings a property around a centre, with an offset that shrinks to nothing as progress ends.
 * `Begin` reads the centre, `Apply` turns progress into an offset through the subclass's `Wave`,
 * and `Displace` writes the centre plus that offset. `Settle` stops the swing by writing the bare
 * centre. Swinging effects share one global list, where a new wobble finds the one already on its
 * property.
 */
#include "Engine/Animation/Feedback/WobbleEffects.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"

#include <cmath>
#include <numbers>

namespace Quill::Engine {

namespace {

struct SwingingWobbles {
    std::vector<Handle<WobbleEffect>> effects;
};

} // namespace

QUILL_REGISTER(WobbleEffect, PropertyDrivingEffect);
QUILL_REGISTER(PunchEffect, WobbleEffect);
QUILL_REGISTER(ShakeEffect, WobbleEffect);

void WobbleEffect::Describe(TypeBuilder<WobbleEffect>& type) {
    type.Field<&WobbleEffect::_propertyName>("property")
        .Field<&WobbleEffect::_amount>("amount")
        .Field<&WobbleEffect::_swings>("swings");
}

WobbleEffect::WobbleEffect(std::string propertyName, PropertyValue amount, float swings)
    : PropertyDrivingEffect(std::move(propertyName)), _amount(amount), _swings(swings) {}

void WobbleEffect::Begin() {
    std::vector<Handle<WobbleEffect>>& swinging = Global<SwingingWobbles>().effects;
    RemoveIf(swinging, [](const Handle<WobbleEffect>& other) { return !other || !other->_isSwinging; });
    const Handle<WobbleEffect> rival = FirstOrDefault(swinging, [this](const Handle<WobbleEffect>& other) {
        return other->Property().Target() == Property().Target() && other->_propertyName == _propertyName;
    });
    AddUnique(swinging, this);
    if (rival) {
        // The rival must put its centre back before the `Read` below, or its momentary offset
        // would become part of the new centre. An effect begun again in mid-swing can be its own
        // rival, which is why the flag is set only afterwards.
        rival->Settle();
    }
    _isSwinging = true;
    _center = Property().Read();
    _lastWritten = _center;
}

void WobbleEffect::Apply(float progress) {
    const float elapsed = IsBackward() ? 1.0f - progress : progress;
    if (!_isSwinging || elapsed >= 1.0f) {
        Settle();
        return;
    }
    // With an amount of 0.25 and 1.5 swings, an elapsed sixth gives an angle of pi / 2, so a sine
    // wave offsets by 0.25 * 1 * 5/6, about 0.21.
    const float angle = elapsed * _swings * 2.0f * std::numbers::pi_v<float>;
    PropertyValue offset = Property().Expand(_amount);
    for (int channel = 0; channel < PropertyValue::ChannelCount; ++channel) {
        if (offset.channels[channel]) {
            *offset.channels[channel] *= Wave(angle, channel) * (1.0f - elapsed);
        }
    }
    Displace(offset);
}

void WobbleEffect::Displace(const PropertyValue& offset) {
    // A channel that somebody else has set since the last frame swings around its new value.
    const PropertyValue current = Property().Read();
    for (int channel = 0; channel < PropertyValue::ChannelCount; ++channel) {
        if (current.channels[channel] != _lastWritten.channels[channel]) {
            _center.channels[channel] = current.channels[channel];
        }
    }
    // `Plus` drops channels without an offset and `Or` fills them from the centre, so an empty
    // offset writes exactly the centre.
    Property().Write(_center.Plus(offset).Or(_center));
    // Read back rather than remembered, since a setter that clamps or rounds would otherwise look
    // like somebody else's change in the next frame.
    _lastWritten = Property().Read();
}

void WobbleEffect::Settle() {
    if (std::exchange(_isSwinging, false)) {
        Displace({});
    }
}

float PunchEffect::Wave(float angle, int /*channel*/) const {
    return std::sin(angle);
}

float ShakeEffect::Wave(float angle, int channel) const {
    // Two waves that never line up look random, and take no draws from the generator that a seeded run depends on.
    const float detuned = angle * (1.0f + 0.31f * static_cast<float>(channel));
    return 0.7f * std::sin(detuned) + 0.3f * std::sin(detuned * 2.37f);
}

} // namespace Quill::Engine
