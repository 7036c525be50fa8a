#pragma once

#include "Engine/Animation/Feedback/TweenEffects.h"

namespace Quill::Engine {

/// Swings a property around wherever it is, and leaves it exactly there. A property has one wobble at a time: a new
/// one, from whichever player, takes over.
class WobbleEffect : public PropertyDrivingEffect {
public:
    static void Describe(TypeBuilder<WobbleEffect>& type);

protected:
    WobbleEffect(std::string propertyName, PropertyValue amount, float swings);

    /// From -1 to 1, for a channel that has swung through `angle` radians.
    virtual float Wave(float angle, int channel) const = 0;

private:
    void Restore() override { Settle(); }
    void Begin() override;
    void Apply(float progress) override;
    void Interrupt() override { Settle(); }

    void Displace(const PropertyValue& offset);
    void Settle();

    PropertyValue _amount;
    float _swings;

    bool _isSwinging = false;
    PropertyValue _center;
    PropertyValue _lastWritten;
};

/// A kick that dies away: by default, a brief swelling.
class PunchEffect final : public WobbleEffect {
public:
    PunchEffect() : WobbleEffect("scale", PropertyValue::Of(0.25f), 1.5f) {}

private:
    float Wave(float angle, int channel) const override;
};

/// An uneven tremble that dies away: by default, from side to side.
class ShakeEffect final : public WobbleEffect {
public:
    ShakeEffect() : WobbleEffect("position", PropertyValue::Of(12.0f), 5.0f) {}

private:
    float Wave(float angle, int channel) const override;
};

} // namespace Quill::Engine
