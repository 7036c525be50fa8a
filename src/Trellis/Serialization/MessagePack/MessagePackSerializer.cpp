/*
 * Turns one value into MessagePack bytes and back through a formatter chosen by the value's
 * `RecordType`. The formatter comes from the resolver in the options, or from the global
 * composite, which asks its registered resolvers in turn. Writing runs the formatter on a
 * `MessagePackWriter` and then wraps a long enough result in an LZ4 envelope if the options ask
 * for it. Reading undoes the envelope first and hands the formatter a reader over the plain bytes.
 */
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

#include "Engine/Core/Global.h"
#include "Trellis/Serialization/MessagePack/Lz4Envelope.h"
#include "Trellis/Serialization/MessagePack/MessagePackJson.h"
#include "Trellis/Serialization/SerializationError.h"

#include <optional>
#include <string>

namespace Quill::Trellis {

namespace {

// The branches are chosen at compile time, and the last one takes whatever is neither `Json` nor
// `Bytes` for a string, so a new type needs a branch in both methods.
template <class T>
class StandardFormatter final : public IMessagePackFormatter {
public:
    void Serialize(MessagePackWriter& writer, const AnyValue& value) const override {
        if (value.IsNull()) {
            writer.WriteNil();
        } else if constexpr (std::is_same_v<T, Json>) {
            WriteFromJson(writer, value.Get<T>());
        } else if constexpr (std::is_same_v<T, Bytes>) {
            writer.WriteBinary(value.Get<T>());
        } else {
            writer.WriteString(value.Get<T>());
        }
    }

    AnyValue Deserialize(MessagePackReader& reader) const override {
        if (reader.TryReadNil()) {
            return {};
        }
        if constexpr (std::is_same_v<T, Json>) {
            return ReadAsJson(reader);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return ToBytes(reader.ReadBinary());
        } else {
            return reader.ReadString();
        }
    }
};

// Turns a resolver's null into an error that names the type, so the callers can use the result
// unchecked.
const IMessagePackFormatter& RequireFormatter(RecordType type, const MessagePackSerializerOptions& options) {
    const IFormatterResolver& resolver = options.resolver ? *options.resolver : Global<StaticCompositeResolver>();
    const IMessagePackFormatter* formatter = resolver.GetFormatter(type);
    if (!formatter) {
        throw SerializationError("No MessagePack formatter is registered for " + type.FullName() + ".");
    }
    return *formatter;
}

} // namespace

const IMessagePackFormatter* StandardResolver::GetFormatter(RecordType type) const {
    // Static, so the pointers handed out outlive every resolver.
    static const StandardFormatter<Json> json;
    static const StandardFormatter<Bytes> bytes;
    static const StandardFormatter<std::string> text;
    if (type == RecordType::Of<Json>()) {
        return &json;
    }
    if (type == RecordType::Of<Bytes>()) {
        return &bytes;
    }
    return type == RecordType::Of<std::string>() ? &text : nullptr;
}

const IMessagePackFormatter* StaticCompositeResolver::GetFormatter(RecordType type) const {
    for (const Ref<IFormatterResolver>& resolver : _resolvers) {
        if (const IMessagePackFormatter* formatter = resolver->GetFormatter(type)) {
            return formatter;
        }
    }
    // An empty chain ends here too, and `RequireFormatter` then throws.
    return nullptr;
}

Bytes MessagePackSerializer::SerializeOfType(RecordType type, const AnyValue& value, const Options& options) {
    MessagePackWriter writer(options.isCopy);
    RequireFormatter(type, options).Serialize(writer, value);
    // The length is that of the plain encoding: with the default minimum of 64, 63 bytes go out
    // plain and 64 are wrapped.
    if (options.compression == MessagePackCompression::None || writer.Written().size() < options.compressionMinLength) {
        return writer.Take();
    }
    return options.compression == MessagePackCompression::Lz4Block ? Lz4Envelope::WrapSingleBlock(writer.Written())
                                                                   : Lz4Envelope::WrapBlockArray(writer.Written());
}

AnyValue MessagePackSerializer::DeserializeOfType(RecordType type, ByteView bytes, const Options& options) {
    const IMessagePackFormatter& formatter = RequireFormatter(type, options);
    // Owns the unwrapped bytes that the reader's view points into, so it must outlive the reader.
    // When it is empty, the input is read as it stands.
    const std::optional<Bytes> unwrapped = Lz4Envelope::Unwrap(bytes);
    MessagePackReader reader(unwrapped ? ByteView(*unwrapped) : bytes);
    return formatter.Deserialize(reader);
}

} // namespace Quill::Trellis
