#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/Bytes.h"
#include "Trellis/Fwd.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Quill::Trellis {

/// Appends MessagePack values to a buffer, each in its smallest form unless the name says Fixed.
class MessagePackWriter final {
public:
    MessagePackWriter() = default;
    /// A copy leaves the records that it writes as they were; see `MessagePackSerializerOptions::isCopy`.
    explicit MessagePackWriter(bool isCopy) : _isCopy(isCopy) {}

    bool IsCopy() const { return _isCopy; }
    const Bytes& Written() const { return _bytes; }
    Bytes Take() { return std::exchange(_bytes, {}); }

    void WriteNil();
    void WriteBool(bool value);
    void WriteInt(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    /// Always float 32, whole numbers too.
    void WriteFloat(float value);
    /// Always float 64, whole numbers too.
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBinary(ByteView bytes);
    /// A local time is converted to UTC; an unmarked one is taken as UTC.
    void WriteTimestamp(DateTime value);
    void WriteExtension(std::int8_t type, ByteView payload);

    /// The form of the argument's own width and sign, whatever its value: union keys and plain values take these.
    void WriteFixed(std::int8_t value);
    void WriteFixed(std::uint8_t value);
    void WriteFixed(std::int16_t value);
    void WriteFixed(std::uint16_t value);
    void WriteFixed(std::int32_t value);
    void WriteFixed(std::uint32_t value);
    void WriteFixed(std::int64_t value);
    void WriteFixed(std::uint64_t value);
    /// Binary with a 32-bit length.
    void WriteFixedBinary(ByteView bytes);

    /// The elements follow.
    void WriteArrayHeader(std::size_t count);
    /// The entries follow, key then value.
    void WriteMapHeader(std::size_t count);
    /// Bytes that are MessagePack already.
    void WriteRaw(ByteView encoded);

private:
    Bytes _bytes;
    bool _isCopy = false;
};

} // namespace Quill::Trellis
