#pragma once

#include "Engine/Core/Ref.h"

namespace Quill::Engine {

/// The untyped half of `Handle`.
class HandleBase {
public:
    explicit operator bool() const { return _lifeline && _lifeline->target; }
    Object* GetUntyped() const { return _lifeline ? _lifeline->target : nullptr; }

    /// Whether it once named an object that is gone now, as opposed to never having been set.
    bool IsStale() const { return _lifeline && !_lifeline->target; }

    /// Handles keep their identity after their object is gone, so they stay usable as keys.
    bool operator==(const HandleBase& other) const { return _lifeline == other._lifeline; }
    bool operator==(const RefBase& other) const { return *this == other.GetUntyped(); }
    bool operator==(const Object* object) const {
        return object ? _lifeline && _lifeline == object->_lifeline : !GetUntyped();
    }

    size_t Hash() const { return std::hash<void*>()(_lifeline); }

protected:
    HandleBase() = default;
    explicit HandleBase(Object* object) : HandleBase(object ? object->GetLifeline() : nullptr) {}
    HandleBase(const HandleBase& other) : HandleBase(other._lifeline) {}
    HandleBase(HandleBase&& other) noexcept : _lifeline(other._lifeline) { other._lifeline = nullptr; }
    ~HandleBase() {
        if (_lifeline && --_lifeline->references == 0) {
            delete _lifeline;
        }
    }

    void Swap(HandleBase& other) { std::swap(_lifeline, other._lifeline); }

private:
    explicit HandleBase(Lifeline* lifeline) : _lifeline(lifeline) {
        if (_lifeline) {
            ++_lifeline->references;
        }
    }

    Lifeline* _lifeline = nullptr;
};

/// Links to an object without owning it, and tests false once it is destroyed. May be declared on an incomplete type.
template <class T>
class Handle : public HandleBase {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(object), _pointer(object) {}
    Handle(const Handle&) = default;
    Handle(Handle&&) = default;

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : HandleBase(other), _pointer(other.Get()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Ref<U>& other) : Handle(other.Get()) {}

    Handle& operator=(Handle other) noexcept {
        Swap(other);
        _pointer = other._pointer;
        return *this;
    }

    T* Get() const { return GetUntyped() ? _pointer : nullptr; }

    /// Throws `NullReferenceError` when empty or destroyed.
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
    Handle<U> As() const {
        return dynamic_cast<U*>(GetUntyped());
    }

    /// The same object as a `U`; throws `InvalidCastError` when it is something else.
    template <class U>
    Handle<U> Cast() const {
        return CheckedCast<U>(GetUntyped());
    }

private:
    T* _pointer = nullptr;
};

/// A `Ref` or a `Handle`.
template <class T>
concept ObjectLink = std::is_base_of_v<RefBase, T> || std::is_base_of_v<HandleBase, T>;

} // namespace Quill::Engine

template <class T>
struct std::hash<Quill::Engine::Handle<T>> {
    size_t operator()(const Quill::Engine::HandleBase& handle) const { return handle.Hash(); }
};
