/*
 * Turns a property name into a pair of callbacks that read and write it as four floats, whatever
 * its real type. `Find` sends a dotted name to one component and any other name to the object,
 * whose built-in names come before those of its components. Component properties are found through
 * reflection: a setter method is required, a field of the same name is optional. `Read` and
 * `Write` then work on the callbacks alone, and check the target first because these hold plain
 * pointers.
 */
#include "Engine/Animation/Properties/AnimatedProperty.h"

#include "Engine/Animation/Properties/FadeGroup.h"
#include "Engine/Core/AnyValue.h"
#include "Engine/Core/Errors.h"
#include "Engine/Reflection/ContentLinks.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"

#include <cctype>
#include <memory>

namespace Quill::Engine {

namespace {

// Unused channels become zero, so `Read` on a living target has a value in all four channels, even
// for a float.
template <class T>
Vec4 ToChannels(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return {value, 0.0f};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {value, 0.0f, 0.0f};
    } else {
        return {static_cast<float>(value), 0.0f, 0.0f, 0.0f};
    }
}

template <class T>
T FromChannels(Vec4 channels) {
    if constexpr (std::is_same_v<T, Color>) {
        return {channels.r, channels.g, channels.b, channels.a};
    } else if constexpr (std::is_same_v<T, bool>) {
        // A switch flips halfway: a blend from 0 to 1 turns it on from 0.5.
        return channels.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, float>) {
        return channels.x;
    } else {
        return T(channels);
    }
}

const MethodInfo* FindPropertySetter(const Component& component, std::string_view name, const std::type_info& type) {
    // `Find` passes an empty name for something like "Image.", and `front` below needs at least
    // one character.
    if (name.empty()) {
        return nullptr;
    }
    std::string setter = "Set" + std::string(name);
    // Index 3 is the first letter after "Set", so "fillAmount" becomes "SetFillAmount".
    setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    for (const TypeInfo::Ancestor& ancestor : component.GetType().Lineage()) {
        for (const MethodInfo& method : ancestor.description->methods) {
            // The parameter type must match exactly, which lets `OfComponent` try one type after
            // another and keeps `invoke` from getting an argument of another type.
            if (method.name == setter && method.parameters.size() == 1 && *method.parameters.front().type == type) {
                return &method;
            }
        }
    }
    return nullptr;
}

const void* FindPropertyField(Component& component, std::string_view name, const Codec& codec) {
    for (const TypeInfo::Ancestor& ancestor : component.GetType().Lineage()) {
        for (const FieldInfo& field : ancestor.description->fields) {
            // Comparing codec addresses serves as the type check that makes the caller's cast to
            // `const T*` valid.
            if (field.name == name && field.codec == &codec) {
                // `dynamic_cast<void*>` gives the address of the complete object, which can differ
                // from that of its `Component` part; the ancestor's offset is applied to it.
                return field.locate(ancestor.Locate(dynamic_cast<void*>(&component)));
            }
        }
    }
    return nullptr;
}

} // namespace

AnimatedProperty::AnimatedProperty(Handle<Object> target, Getter get, Setter set, Shape shape)
    : _target(std::move(target)), _get(std::move(get)), _set(std::move(set)), _shape(shape) {}

template <class T>
std::optional<AnimatedProperty> AnimatedProperty::OfSetter(Component& component, std::string_view name) {
    const MethodInfo* setter = FindPropertySetter(component, name, typeid(T));
    if (!setter) {
        return std::nullopt;
    }
    const auto* field = static_cast<const T*>(FindPropertyField(component, name, CodecFor<T>::Get()));
    // The argument is made once and changed in place: a colour does not fit inside it, and a tween sets it every frame.
    const auto lastSet = std::make_shared<AnyValue>(T{});
    // Without a field to look at, the property reads as what was last set through here, and as
    // `T{}` before that. Both callbacks share the one value, so a write is seen by the next read.
    const auto get = [field, lastSet] { return ToChannels(field ? *field : *lastSet->template Find<T>()); };
    const auto set = [target = &component, setter, lastSet](Vec4 channels) {
        *lastSet->template Find<T>() = FromChannels<T>(channels);
        setter->invoke(*target, std::span<const AnyValue>(lastSet.get(), 1));
    };
    return AnimatedProperty(&component, get, set, std::is_same_v<T, bool> ? Shape::Switch : Shape::Plain);
}

AnimatedProperty AnimatedProperty::Find(SceneObject& object, std::string_view name) {
    std::optional<AnimatedProperty> property;
    // The last dot splits the name, so "Image.fillAmount" is "fillAmount" of "Image". A dotted
    // name skips the built-in ones: after a dot, "alpha" means the component's own.
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        Object& component = ResolveComponent(object, name.substr(0, dot));
        property = OfComponent(*CheckedCast<Component>(&component), name.substr(dot + 1));
    } else {
        property = OfObject(object, name);
    }
    if (!property) {
        throw FormatError("\"" + object.Path() + "\" has no property \"" + std::string(name) + "\" to animate");
    }
    return *property;
}

std::optional<AnimatedProperty> AnimatedProperty::OfComponent(Component& component, std::string_view name) {
    // The first type with a matching setter wins, so a component with both a float and a colour
    // overload is driven as a float.
    for (const auto find : {&OfSetter<float>, &OfSetter<Color>, &OfSetter<Vec2>, &OfSetter<Vec3>, &OfSetter<bool>}) {
        if (std::optional<AnimatedProperty> property = find(component, name)) {
            return property;
        }
    }
    return std::nullopt;
}

// The result is no longer marked as a bare number, so expanding it again changes nothing. For a
// scale, 1.5 becomes x 1.5 and y 1.5 with z missing, which `Write` then leaves alone.
PropertyValue AnimatedProperty::Expand(const PropertyValue& value) const {
    const std::optional<float> first = value.channels.front();
    if (value.isNumber && _shape == Shape::Scale) {
        return {.channels = {first, first}};
    }
    if (value.isNumber && _shape == Shape::Rotation) {
        return {.channels = {std::nullopt, std::nullopt, first}};
    }
    return {.channels = value.channels};
}

PropertyValue AnimatedProperty::Read() const {
    return _target ? PropertyValue::Of(_get()) : PropertyValue();
}

void AnimatedProperty::Write(const PropertyValue& value) const {
    if (_target) {
        // The setters take whole vectors, so missing channels are filled with the present ones:
        // [null, 40] written to a position of (10, 20) sets (10, 40). Expanding comes first,
        // because `Or` loses the mark of a bare number.
        _set(Expand(value).Or(Read()).ToVector());
    }
}

std::optional<AnimatedProperty> AnimatedProperty::OfObject(SceneObject& object, std::string_view name) {
    if (name == "position") {
        return PositionOf(object);
    }
    if (name == "alpha") {
        return AlphaOf(object);
    }
    if (name == "active") {
        // The target here is the object itself, whereas the cases below use the transform: the
        // handle has to watch whatever the callbacks point into.
        const auto get = [target = &object] { return ToChannels(target->IsActiveSelf()); };
        const auto set = [target = &object](Vec4 value) { target->SetActive(FromChannels<bool>(value)); };
        return AnimatedProperty(&object, get, set, Shape::Switch);
    }
    Transform* transform = object.GetTransform().Get();
    if (name == "rotation") {
        const auto get = [transform] { return ToChannels(transform->LocalRotation()); };
        const auto set = [transform](Vec4 value) { transform->SetLocalRotation(Vec3(value)); };
        return AnimatedProperty(transform, get, set, Shape::Rotation);
    }
    if (name == "scale") {
        const auto get = [transform] { return ToChannels(transform->LocalScale()); };
        const auto set = [transform](Vec4 value) { transform->SetLocalScale(Vec3(value)); };
        return AnimatedProperty(transform, get, set, Shape::Scale);
    }
    // Without a rectangle, "size" falls through to the components. With one, a bare number sets
    // both width and height, as for a scale.
    if (RectTransform* rectangle = object.GetRectTransform().Get(); rectangle && name == "size") {
        const auto get = [rectangle] { return ToChannels(rectangle->SizeDelta()); };
        const auto set = [rectangle](Vec4 value) { rectangle->SetSizeDelta(Vec2(value)); };
        return AnimatedProperty(rectangle, get, set, Shape::Scale);
    }
    return OfAnyComponent(object, name);
}

std::optional<AnimatedProperty> AnimatedProperty::OfAnyComponent(SceneObject& object, std::string_view name) {
    // Components are asked in the object's order, and the first that has the property is taken; a
    // dotted name picks another.
    for (const Ref<Component>& component : object.Components()) {
        if (std::optional<AnimatedProperty> property = OfComponent(*component, name)) {
            return property;
        }
    }
    return std::nullopt;
}

AnimatedProperty AnimatedProperty::PositionOf(SceneObject& object) {
    // On a rectangle the position is the anchored one and has no z; elsewhere it is the local
    // position. Neither has a special shape, so a bare number moves x alone.
    if (RectTransform* rectangle = object.GetRectTransform().Get()) {
        const auto get = [rectangle] { return ToChannels(rectangle->AnchoredPosition()); };
        const auto set = [rectangle](Vec4 value) { rectangle->SetAnchoredPosition(Vec2(value)); };
        return {rectangle, get, set};
    }
    Transform* transform = object.GetTransform().Get();
    const auto get = [transform] { return ToChannels(transform->LocalPosition()); };
    const auto set = [transform](Vec4 value) { transform->SetLocalPosition(Vec3(value)); };
    return {transform, get, set};
}

AnimatedProperty AnimatedProperty::AlphaOf(SceneObject& object) {
    // A lone object fades through its own colour. With children, or a group already there, the
    // fade has to reach further, so it goes through a group's alpha.
    const bool isGroup =
        object.ChildCount() > 0 || object.GetComponent<CanvasGroup>() || object.GetComponent<FadeGroup>();
    if (const std::optional<AnimatedProperty> color = isGroup ? std::nullopt : OfAnyComponent(object, "color")) {
        const auto get = [color] { return ToChannels(color->_get().a); };
        // The colour is read anew at each write and only its alpha replaced, so a tween of the
        // same object's red, green or blue can run alongside.
        const auto set = [color](Vec4 value) { color->_set(Vec4(Vec3(color->_get()), value.x)); };
        return {color->_target, get, set};
    }
    if (object.GetRectTransform()) {
        // Looking up "alpha" can therefore add a component to the object, even if nothing is ever
        // written.
        return OfComponent(*object.GetOrAddComponent<CanvasGroup>(), "alpha").value();
    }
    return OfComponent(*object.GetOrAddComponent<FadeGroup>(), "alpha").value();
}

} // namespace Quill::Engine
