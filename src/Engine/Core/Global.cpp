#include "Engine/Core/Global.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeNames.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace Quill::Engine {

namespace {

std::vector<GlobalSlot*>& LiveGlobals() {
    // Never destroyed: slots are emptied at exit in no particular order.
    static auto* slots = new std::vector<GlobalSlot*>();
    return *slots;
}

void (*&ExitHandler())() {
    static void (*handler)() = nullptr;
    return handler;
}

void ResetGlobalsAtExit() {
    if (void (*const handler)() = std::exchange(ExitHandler(), nullptr)) {
        handler();
    }
    ResetGlobals();
}

} // namespace

void SetExitHandler(void (*handler)()) {
    ExitHandler() = handler;
}

void TrackGlobal(GlobalSlot& slot) {
    // Without an application nobody else would release them before their slots are torn down.
    if (!slot.isResetAtExit) {
        slot.isResetAtExit = true;
        std::atexit(ResetGlobalsAtExit);
    }
    LiveGlobals().push_back(&slot);
}

void ResetGlobals() {
    std::vector<GlobalSlot*>& slots = LiveGlobals();
    // A destructor may use a global that is already gone, which makes it anew and queues it again.
    while (!slots.empty()) {
        GlobalSlot& slot = *slots.back();
        slots.pop_back();
        void* value = std::exchange(slot.value, nullptr);
        if (slot.destroy) {
            slot.destroy(value);
        } else {
            slot.object = nullptr;
        }
        DeferredDeletion::Collect();
    }
}

void ThrowMissingPort(const std::type_info& port) {
    throw InvalidOperationError("No implementation of " + ShortTypeName(port) + " was provided.");
}

} // namespace Quill::Engine
