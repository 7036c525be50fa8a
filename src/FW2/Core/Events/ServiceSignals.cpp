/*
 * Keeps one refresh context in a global holder, so callers share it by reference.
 */
#include "FW2/Core/Events/ServiceSignals.h"

#include "Engine/Core/Global.h"

namespace Quill::FW2 {

const Ref<RefreshSaveContext>& RefreshSaveContext::Shared() {
    struct Holder {
        Ref<RefreshSaveContext> context = New<RefreshSaveContext>();
    };
    return Global<Holder>().context;
}

} // namespace Quill::FW2
