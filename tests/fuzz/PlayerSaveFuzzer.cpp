// The whole record tree of a slot, from bytes that damage or an editor controls.

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/Serialization/SerializationError.h"

#include <cstdlib>

namespace Quill::FW2 {

namespace {

/// As a copy, `LoadAndSave` leaves the records as they were read: a save stamps each a tick past the stamp that it
/// already carries where the clock is behind it, as the fixed clock here is behind any save's.
Bytes LoadAndSave(ByteView bytes, bool asCopy = false) {
    return MessagePackSerializer::Serialize<PlayerSaveData>(MessagePackSerializer::Deserialize<PlayerSaveData>(bytes),
                                                            {.isCopy = asCopy});
}

/// Whatever loads must also save, and what was saved must come back unchanged.
void FuzzPlayerSave(ByteView bytes) {
    const Application application({.userFolder = "/nowhere"});
    Global<WallClock>().Fix(DateTime::UnixEpoch());
    RegisterMessagePackResolvers::Initialize();

    Bytes saved;
    try {
        saved = LoadAndSave(bytes);
    } catch (const SerializationError&) {
        // The one way in which bad bytes may fail.
        return;
    }
    if (LoadAndSave(saved, true) != saved) {
        std::abort();
    }
}

} // namespace

} // namespace Quill::FW2

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Quill::FW2::FuzzPlayerSave({data, size});
    return 0;
}
