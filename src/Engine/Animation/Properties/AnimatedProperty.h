#pragma once

#include "Engine/Animation/Properties/PropertyValue.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Handle.h"

#include <optional>
#include <string_view>

namespace Quill::Engine {

class Component;
class SceneObject;

/// One value of a scene object that effects and clips can drive. Once its target is destroyed it does nothing.
class AnimatedProperty {
public:
    /// One that drives nothing.
    AnimatedProperty() = default;

    /// "position", "rotation", "scale", "size", "alpha" and "active" belong to the object. Any other name, such as
    /// "color" or "Image.fillAmount", is looked up by `OfComponent`. Throws `FormatError` when nothing has it.
    static AnimatedProperty Find(SceneObject& object, std::string_view name);

    /// For "fillAmount": sets through the bindable method "SetFillAmount", and reads the field "fillAmount" if there
    /// is one. Nothing when the component has no such method for a number, switch, vector or colour.
    static std::optional<AnimatedProperty> OfComponent(Component& component, std::string_view name);

    explicit operator bool() const { return static_cast<bool>(_target); }
    const Handle<Object>& Target() const { return _target; }
    /// Whether it is a switch, which has no values in between.
    bool IsSwitch() const { return _shape == Shape::Switch; }

    /// Spells out a bare number: a scale's x and y, a rotation's z, and otherwise the first channel.
    PropertyValue Expand(const PropertyValue& value) const;

    PropertyValue Read() const;
    void Write(const PropertyValue& value) const;

private:
    enum class Shape { Plain, Scale, Rotation, Switch };
    using Getter = Function<Vec4()>;
    using Setter = Action<Vec4>;

    AnimatedProperty(Handle<Object> target, Getter get, Setter set, Shape shape = Shape::Plain);

    static std::optional<AnimatedProperty> OfObject(SceneObject& object, std::string_view name);
    static std::optional<AnimatedProperty> OfAnyComponent(SceneObject& object, std::string_view name);
    static AnimatedProperty PositionOf(SceneObject& object);
    static AnimatedProperty AlphaOf(SceneObject& object);
    template <class T>
    static std::optional<AnimatedProperty> OfSetter(Component& component, std::string_view name);

    // The two callbacks hold plain pointers into it, and are called only while it lives.
    Handle<Object> _target;
    Getter _get;
    Setter _set;
    Shape _shape = Shape::Plain;
};

} // namespace Quill::Engine
