#pragma once

#include "Engine/Core/Handle.h"

#include <type_traits>

namespace Quill::Engine {

/// Where one `Global` lives.
struct GlobalSlot {
    void* value = nullptr;
    Ref<Object> object;
    void (*destroy)(void*) = nullptr;
    bool isResetAtExit = false;
};

void TrackGlobal(GlobalSlot& slot);

/// Destroys every global, the youngest first. The application does so when it starts and when it shuts down.
void ResetGlobals();

/// Runs at exit before any global goes, so that a process which ends by `exit` while the application runs, as a
/// library ends it when the display goes away, shuts the application down in its own order first. Empty for none.
void SetExitHandler(void (*handler)());

/// The one `T` of this run of the application, made on first use. All mutable static state lives in one of these.
template <class T>
T& Global() {
    static GlobalSlot slot;
    if (!slot.value) {
        if constexpr (std::is_base_of_v<Object, T>) {
            const Ref<T> object = New<T>();
            slot.value = object.Get();
            slot.object = object;
        } else {
            slot.value = new T();
            slot.destroy = [](void* value) { delete static_cast<T*>(value); };
        }
        TrackGlobal(slot);
    }
    return *static_cast<T*>(slot.value);
}

template <class Port>
struct PortSlot {
    Ref<Port> implementation;
};

[[noreturn]] void ThrowMissingPort(const std::type_info& port);

/// Plugs in the implementation of a port, an interface to something outside the game. The host and tests call it.
template <class Port>
void ProvidePort(std::type_identity_t<Ref<Port>> implementation) {
    Global<PortSlot<Port>>().implementation = implementation;
}

/// The port's implementation, or empty when none was provided.
template <class Port>
Handle<Port> FindPort() {
    return Global<PortSlot<Port>>().implementation;
}

/// The port's implementation; throws `InvalidOperationError` when none was provided.
template <class Port>
Port& GetPort() {
    Port* implementation = Global<PortSlot<Port>>().implementation.Get();
    if (!implementation) {
        ThrowMissingPort(typeid(Port));
    }
    return *implementation;
}

} // namespace Quill::Engine
