/*
 * Encodes values by giving the msgpack C library a callback that appends to the writer's own
 * buffer. For strings, binaries and extensions the library writes just the header, and `WriteRaw`
 * adds the body straight after it. Array and map headers state a count that the writer does not
 * check, so the caller must write exactly that many elements or entries next.
 */
#include "Trellis/Serialization/MessagePack/MessagePackWriter.h"

#include "Trellis/Serialization/MessagePack/MessagePackTimestamp.h"

#include <msgpack.h>

namespace Quill::Trellis {

namespace {

constexpr std::uint8_t Binary32Code = 0xC6;

// The library's output callback. It may run several times for one value; its 0 means success, so
// `PackInto` has no failure to pass on.
int AppendPacked(void* bytes, const char* data, std::size_t size) {
    Append(*static_cast<Bytes*>(bytes), AsBytes({data, size}));
    return 0;
}

template <auto PackFunction, typename... Arguments>
void PackInto(Bytes& bytes, Arguments... arguments) {
    // A packer holds just the buffer's address and the callback, so a new one for each value loses
    // no state.
    msgpack_packer packer{&bytes, AppendPacked};
    PackFunction(&packer, arguments...);
}

} // namespace

void MessagePackWriter::WriteNil() {
    PackInto<msgpack_pack_nil>(_bytes);
}

void MessagePackWriter::WriteBool(bool value) {
    if (value) {
        PackInto<msgpack_pack_true>(_bytes);
    } else {
        PackInto<msgpack_pack_false>(_bytes);
    }
}

void MessagePackWriter::WriteInt(std::int64_t value) {
    // The library picks the form by value: 5 takes the one byte 05, and 300 takes CD 01 2C.
    PackInto<msgpack_pack_int64>(_bytes, value);
}

void MessagePackWriter::WriteUnsigned(std::uint64_t value) {
    PackInto<msgpack_pack_uint64>(_bytes, value);
}

void MessagePackWriter::WriteFloat(float value) {
    PackInto<msgpack_pack_float>(_bytes, value);
}

void MessagePackWriter::WriteDouble(double value) {
    PackInto<msgpack_pack_double>(_bytes, value);
}

void MessagePackWriter::WriteString(std::string_view text) {
    // The header holds the length in bytes, not characters, and must agree with the body that
    // follows.
    PackInto<msgpack_pack_str>(_bytes, text.size());
    WriteRaw(AsBytes(text));
}

void MessagePackWriter::WriteBinary(ByteView bytes) {
    PackInto<msgpack_pack_bin>(_bytes, bytes.size());
    WriteRaw(bytes);
}

void MessagePackWriter::WriteTimestamp(DateTime value) {
    const MessagePackTimestamp stamp = MessagePackTimestamp::From(value);
    // The library takes a pointer and chooses among its 4, 8 and 12 byte forms; a moment before
    // 1970 needs the longest.
    const msgpack_timestamp packed{stamp.seconds, stamp.nanoseconds};
    PackInto<msgpack_pack_timestamp>(_bytes, &packed);
}

void MessagePackWriter::WriteExtension(std::int8_t type, ByteView payload) {
    PackInto<msgpack_pack_ext>(_bytes, payload.size(), type);
    WriteRaw(payload);
}

// The overload follows the argument's static type, so a cast at the call changes the bytes: 5 as
// `std::int32_t` is D2 00 00 00 05.
void MessagePackWriter::WriteFixed(std::int8_t value) {
    PackInto<msgpack_pack_fix_int8>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::uint8_t value) {
    PackInto<msgpack_pack_fix_uint8>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::int16_t value) {
    PackInto<msgpack_pack_fix_int16>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::uint16_t value) {
    PackInto<msgpack_pack_fix_uint16>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::int32_t value) {
    PackInto<msgpack_pack_fix_int32>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::uint32_t value) {
    PackInto<msgpack_pack_fix_uint32>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::int64_t value) {
    PackInto<msgpack_pack_fix_int64>(_bytes, value);
}

void MessagePackWriter::WriteFixed(std::uint64_t value) {
    PackInto<msgpack_pack_fix_uint64>(_bytes, value);
}

void MessagePackWriter::WriteFixedBinary(ByteView bytes) {
    // The library always picks the smallest header; this one differs from a fixed integer in its first byte only.
    const std::size_t header = _bytes.size();
    WriteFixed(static_cast<std::uint32_t>(bytes.size()));
    // Three bytes of payload first give CE 00 00 00 03, which becomes C6 00 00 00 03. The header's
    // place is kept as an index, since appending may move the buffer.
    _bytes[header] = Binary32Code;
    WriteRaw(bytes);
}

void MessagePackWriter::WriteArrayHeader(std::size_t count) {
    PackInto<msgpack_pack_array>(_bytes, count);
}

void MessagePackWriter::WriteMapHeader(std::size_t count) {
    PackInto<msgpack_pack_map>(_bytes, count);
}

void MessagePackWriter::WriteRaw(ByteView encoded) {
    Append(_bytes, encoded);
}

} // namespace Quill::Trellis
