#pragma once

#include "Engine/Animation/Feedback/FeedbackEffect.h"
#include "Engine/Animation/Properties/AnimatedProperty.h"
#include "Engine/Core/Curve.h"

#include <optional>
#include <string>

namespace Quill::Engine {

/// An effect on one property of its target, which is the player's own object unless content names another.
class PropertyDrivingEffect : public TimedEffect {
public:
    static void Describe(TypeBuilder<PropertyDrivingEffect>& type);

protected:
    explicit PropertyDrivingEffect(std::string propertyName) : _propertyName(std::move(propertyName)) {}

    void Capture() override;

    const AnimatedProperty& Property() const { return _property; }
    /// The property's value before the first play.
    const PropertyValue& Initial() const { return _initial; }

    std::string _propertyName;

private:
    Handle<SceneObject> _target;
    AnimatedProperty _property;
    PropertyValue _initial;
};

/// Moves a property along a curve. Without "from" it starts where the property is; without "to" it ends where the
/// property was before the first play; with "relative" both are offsets from there.
class TweenEffect : public PropertyDrivingEffect {
public:
    static void Describe(TypeBuilder<TweenEffect>& type);

    /// The values that the curve's levels 0 and 1 stand for.
    void SetRange(float from, float to);

protected:
    explicit TweenEffect(std::string propertyName) : PropertyDrivingEffect(std::move(propertyName)) {}

private:
    void Capture() override;
    void Restore() override;
    void ShowStart() override;
    void Begin() override;
    void Apply(float progress) override;

    PropertyValue Absolute(const PropertyValue& written) const;
    /// The initial value, in the channels that this effect drives.
    PropertyValue InitialOfOwnChannels() const;

    PropertyValue _from;
    PropertyValue _to;
    bool _isRelative = false;
    Curve _curve = Easing::EaseOut;

    PropertyValue _start;
    PropertyValue _end;
    /// Where a backward play leads when there is no "from".
    std::optional<PropertyValue> _firstStart;
};

/// Moves an object: on a canvas by its anchored position, in the world by its local one.
class PositionEffect final : public TweenEffect {
public:
    PositionEffect() : TweenEffect("position") {}
};

/// Turns an object.
class RotationEffect final : public TweenEffect {
public:
    RotationEffect() : TweenEffect("rotation") {}
};

/// Grows or shrinks an object.
class ScaleEffect final : public TweenEffect {
public:
    ScaleEffect() : TweenEffect("scale") {}
};

/// Fades an object with everything below it.
class FadeEffect final : public TweenEffect {
public:
    FadeEffect() : TweenEffect("alpha") {}
};

/// Tints an image, text, sprite or shape.
class ColorEffect final : public TweenEffect {
public:
    ColorEffect() : TweenEffect("color") {}
};

/// Drives any property that `AnimatedProperty::Find` knows.
class PropertyEffect final : public TweenEffect {
public:
    static void Describe(TypeBuilder<PropertyEffect>& type);

    PropertyEffect() : TweenEffect("") {}
};

} // namespace Quill::Engine
