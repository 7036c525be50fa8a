// The load road parses a file before its hash is checked, so these are the bytes that damage or an editor controls.

#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

#include <cstdlib>
#include <optional>

namespace Quill::Trellis {
namespace {

template <class Read>
void Survive(Read read) {
    try {
        read();
    } catch (const SerializationError&) {
        // The one way in which bad bytes may fail.
    }
}

/// Whatever loads must also save, and load again as the same value.
void LoadAndSaveAgain(ByteView bytes) {
    const MessagePackSerializerOptions options{.resolver = New<StandardResolver>(),
                                               .compression = MessagePackCompression::Lz4BlockArray};
    std::optional<Json> loaded;
    Survive([&] { loaded = MessagePackSerializer::Deserialize<Json>(bytes, options); });
    if (!loaded) {
        return;
    }
    const Bytes saved = MessagePackSerializer::Serialize<Json>(*loaded, options);
    if (MessagePackSerializer::Deserialize<Json>(saved, options) != *loaded) {
        std::abort();
    }
}

} // namespace
} // namespace Quill::Trellis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Quill::Trellis;
    const ByteView bytes(data, size);
    LoadAndSaveAgain(bytes);
    Survive([&] { MessagePackReader(bytes).Skip(); });
    Survive([&] { MessagePackReader(bytes).ReadTimestamp(); });
    return 0;
}
