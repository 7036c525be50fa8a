#pragma once

#include "Engine/Core/Handle.h"

#include <any>
#include <string>
#include <string_view>

namespace Quill::Engine {

/// Holds a value of any type: a scene parameter, an option, the argument of a bound event.
///
/// A plain value is read back as exactly its own type, with all text stored as `std::string`. An object is read back
/// as a `Ref` or `Handle` of any of its classes and interfaces; it is owned only if it was given as a `Ref`.
class AnyValue {
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(const char* text) : _value(std::string(text)) {}
    AnyValue(std::string_view text) : _value(std::string(text)) {}
    AnyValue(const RefBase& object) : _object(object.GetUntyped()), _owned(object.GetUntyped()) {}
    AnyValue(const HandleBase& object) : _object(object.GetUntyped()) {}
    AnyValue(Object* object) : _object(object) {}

    template <class T>
        requires(!std::is_same_v<T, AnyValue> && !ObjectLink<T> && !std::is_pointer_v<T>)
    AnyValue(T value) : _value(std::move(value)) {}

    /// Whether it holds nothing, an empty link or a destroyed object.
    bool IsNull() const { return !_value.has_value() && !_object; }

    /// The type of the value, the class of the object, or `void`.
    const std::type_info& HeldType() const;

    /// Fails, leaving `result` alone, when null or of another type.
    template <class T>
    bool TryGet(T& result) const {
        if constexpr (ObjectLink<T>) {
            auto* object = dynamic_cast<typename T::Target*>(_object.Get());
            if (object) {
                result = object;
            }
            return object != nullptr;
        } else {
            const T* value = std::any_cast<T>(&_value);
            if (value) {
                result = *value;
            }
            return value != nullptr;
        }
    }

    /// The plain value held, to change in place; none when it holds another type. A value larger than a pointer is
    /// kept on the heap, so changing it in place spares an allocation on every change.
    template <class T>
        requires(!ObjectLink<T>)
    T* Find() {
        return std::any_cast<T>(&_value);
    }

    /// The plain value held, read in place where `Get` copies it. Throws `InvalidCastError` for another type.
    template <class T>
        requires(!ObjectLink<T>)
    const T& Read() const {
        if (!Is<T>()) {
            ThrowWrongType(typeid(T));
        }
        return *std::any_cast<T>(&_value);
    }

    template <class T>
    bool Is() const {
        if constexpr (ObjectLink<T>) {
            return _object.Is<typename T::Target>();
        } else {
            return _value.type() == typeid(T);
        }
    }

    /// Throws `InvalidCastError` for another type. Null reads as an empty link, and as no plain value.
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, AnyValue>) {
            return *this;
        } else if constexpr (ObjectLink<T>) {
            if (_value.has_value()) {
                ThrowWrongType(typeid(typename T::Target));
            }
            return CheckedCast<typename T::Target>(_object.Get());
        } else {
            if (!Is<T>()) {
                ThrowWrongType(typeid(T));
            }
            return *std::any_cast<T>(&_value);
        }
    }

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::any _value;
    Handle<Object> _object;
    Ref<Object> _owned;
};

} // namespace Quill::Engine
