#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/Bytes.h"
#include "Trellis/Fwd.h"

#include <cstdint>
#include <memory>
#include <string_view>

struct msgpack_object;
struct msgpack_zone;

namespace Quill::Trellis {

/// The wire form of a value. A positive fixint counts as UInt8 and a negative one as Int8.
enum class MessagePackType {
    Nil,
    Bool,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Int8,
    Int16,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Binary,
    Extension,
    Array,
    Map,
};

struct MessagePackExtension {
    std::int8_t type = 0;
    ByteView payload;
};

/// Takes MessagePack values one by one from bytes that outlive it; strings and binaries are views into those.
///
/// The bytes may be anything, since a file is parsed before its hash is checked: a value of another kind, a number that
/// does not fit, a count beyond the bytes left and nesting beyond MaxDepth are each a SerializationError.
class MessagePackReader final {
public:
    static constexpr int MaxDepth = 128;

    /// One level of nesting. Whatever reads a record, union or collection by recursion holds one meanwhile.
    class DepthStep final {
    public:
        explicit DepthStep(MessagePackReader& reader);
        ~DepthStep() { --_reader._depth; }
        DepthStep(const DepthStep&) = delete;
        DepthStep& operator=(const DepthStep&) = delete;

    private:
        MessagePackReader& _reader;
    };

    explicit MessagePackReader(ByteView bytes);

    bool IsAtEnd() const { return _rest.empty(); }
    /// The bytes not read yet.
    ByteView Rest() const { return _rest; }
    MessagePackType NextType() const;

    /// Consumes the next value if it is nil.
    bool TryReadNil();
    bool ReadBool();
    /// The integer reads take any integer form whose value fits.
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    /// The float reads take either float form and any integer form.
    float ReadFloat();
    double ReadDouble();
    std::string_view ReadString();
    /// As ReadString, and nil reads as the empty key.
    std::string_view ReadKey();
    ByteView ReadBinary();
    /// Marked UTC.
    DateTime ReadTimestamp();
    MessagePackExtension ReadExtension();

    /// The count is never more than the bytes left could hold, so it is safe to reserve.
    std::size_t ReadArrayHeader();
    std::size_t ReadMapHeader();
    /// Passes over one value and all that is nested in it, however deep.
    void Skip();

private:
    struct ContainerForm;

    msgpack_object ReadScalar(const char* expected);
    msgpack_object ReadScalar(MessagePackType type, const char* expected);
    std::size_t ReadCount(const ContainerForm& form);

    ByteView _rest;
    std::unique_ptr<msgpack_zone, void (*)(msgpack_zone*)> _zone;
    int _depth = 0;
};

} // namespace Quill::Trellis
