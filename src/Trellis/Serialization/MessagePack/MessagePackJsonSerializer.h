#pragma once

#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"
#include "Trellis/Serialization/StringSerializer.h"

namespace Quill::Trellis {

/// The JSON text of a record's MessagePack form: the keys of the save format, made readable.
class MessagePackJsonSerializer final : public JsonSerializer {
public:
    /// No compression, which would only be undone again on the way to the text.
    static MessagePackSerializerOptions DefaultOptions() { return {}; }

    std::string SerializeOfType(RecordType type, const AnyValue& graph) override;
    AnyValue DeserializeOfType(RecordType type, std::string_view json) override;

    MessagePackSerializerOptions Options = DefaultOptions();
};

} // namespace Quill::Trellis
