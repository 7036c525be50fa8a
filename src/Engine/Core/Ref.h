#pragma once

#include "Engine/Core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace Quill::Engine {

template <class T>
class Handle;

/// The untyped half of `Ref`: the count, and comparison by object.
class RefBase {
public:
    explicit operator bool() const { return _object != nullptr; }
    Object* GetUntyped() const { return _object; }

    bool operator==(const RefBase& other) const { return _object == other._object; }
    bool operator==(const Object* object) const { return _object == object; }

    /// Whether no other `Ref` holds the object, so that it may be changed in place without anybody else seeing it.
    bool IsSole() const { return _object && _object->_references == 1; }

protected:
    RefBase() = default;
    explicit RefBase(Object* object) : _object(object) {
        if (_object) {
            ++_object->_references;
        }
    }
    RefBase(const RefBase& other) : RefBase(other._object) {}
    RefBase(RefBase&& other) noexcept : _object(other._object) { other._object = nullptr; }
    ~RefBase() {
        if (_object && --_object->_references == 0) {
            _object->OnUnreferenced();
        }
    }

    void Swap(RefBase& other) { std::swap(_object, other._object); }
    void AdoptFirstReference() { --_object->_references; }

private:
    Object* _object = nullptr;
};

/// Owns an object together with its other `Ref`s. May be declared on an incomplete type.
template <class T>
class Ref : public RefBase {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object), _pointer(object) {}
    Ref(const Ref&) = default;
    Ref(Ref&&) = default;

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Handle<U>& other) : Ref(other.Get()) {}

    Ref& operator=(Ref other) noexcept {
        Swap(other);
        _pointer = other._pointer;
        return *this;
    }

    T* Get() const { return GetUntyped() ? _pointer : nullptr; }

    /// Throws `NullReferenceError` when empty.
    T* operator->() const {
        if (!GetUntyped()) {
            ThrowNullReference();
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(GetUntyped()) != nullptr;
    }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetUntyped());
    }

    /// The same object as a `U`; throws `InvalidCastError` when it is something else.
    template <class U>
    Ref<U> Cast() const {
        return CheckedCast<U>(GetUntyped());
    }

private:
    template <class U, class... Arguments>
    friend Ref<U> New(Arguments&&... arguments);

    T* _pointer = nullptr;
};

template <class T, class... Arguments>
Ref<T> New(Arguments&&... arguments) {
    Ref<T> object = new T(std::forward<Arguments>(arguments)...);
    object.AdoptFirstReference();
    return object;
}

} // namespace Quill::Engine

template <class T>
struct std::hash<Quill::Engine::Ref<T>> {
    size_t operator()(const Quill::Engine::RefBase& ref) const { return std::hash<void*>()(ref.GetUntyped()); }
};
