#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Object.h"
#include "Engine/IO/Bytes.h"
#include "Trellis/Serialization/MessagePack/MessagePackReader.h"
#include "Trellis/Serialization/MessagePack/MessagePackWriter.h"
#include "Trellis/Serialization/RecordType.h"

#include <vector>

namespace Quill::Trellis {

/// Writes and reads the values of one type. A null value is nil on the wire.
class IMessagePackFormatter {
public:
    virtual ~IMessagePackFormatter() = default;

    virtual void Serialize(MessagePackWriter& writer, const AnyValue& value) const = 0;
    virtual AnyValue Deserialize(MessagePackReader& reader) const = 0;
};

/// Knows the formatters of some types.
class IFormatterResolver : public virtual Object {
public:
    /// Null for a type that it does not serve. The formatter lives at least as long as the resolver.
    virtual const IMessagePackFormatter* GetFormatter(RecordType type) const = 0;
};

/// Serves the types that are no records of the game: `Json`, for any tree of plain values, `std::string` and `Bytes`.
class StandardResolver final : public IFormatterResolver {
public:
    const IMessagePackFormatter* GetFormatter(RecordType type) const override;
};

/// The resolver of every serializer, a `Global`. The game registers its own at start-up, and then the standard one.
class StaticCompositeResolver final : public IFormatterResolver {
public:
    /// Replaces the chain. The first resolver that serves a type is the one that is used.
    void Register(std::vector<Ref<IFormatterResolver>> resolvers) { _resolvers = std::move(resolvers); }

    const IMessagePackFormatter* GetFormatter(RecordType type) const override;

private:
    std::vector<Ref<IFormatterResolver>> _resolvers;
};

enum class MessagePackCompression { None, Lz4Block, Lz4BlockArray };

struct MessagePackSerializerOptions {
    /// The `StaticCompositeResolver` when empty.
    Ref<IFormatterResolver> resolver;
    /// Reading takes every form, whatever this says.
    MessagePackCompression compression = MessagePackCompression::None;
    /// A shorter encoding is written as it is.
    std::size_t compressionMinLength = 64;
    /// The bytes are a copy of the records, such as a bug report or an upload carries, and not their save: what a save
    /// marks on a record, that it has no unsaved change and when it was written, is left as it was.
    bool isCopy = false;
};

/// One whole value to bytes and back. A type without a formatter, and bad bytes, are a `SerializationError`.
class MessagePackSerializer final {
public:
    using Options = MessagePackSerializerOptions;

    static Bytes SerializeOfType(RecordType type, const AnyValue& value, const Options& options = {});
    /// Reads the first value and ignores what follows it.
    static AnyValue DeserializeOfType(RecordType type, ByteView bytes, const Options& options = {});

    template <class T>
    static Bytes Serialize(Payload<T> value, const Options& options = {}) {
        return SerializeOfType(RecordType::Of<T>(), std::move(value), options);
    }

    template <class T>
    static Payload<T> Deserialize(ByteView bytes, const Options& options = {}) {
        return PayloadOf<T>(DeserializeOfType(RecordType::Of<T>(), bytes, options));
    }
};

} // namespace Quill::Trellis
