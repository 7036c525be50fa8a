/*
 * Decodes MessagePack from a view whose front moves past each value. Reads start from NextType,
 * which looks up the first byte without consuming it. Scalars are then decoded by the msgpack
 * library, while array and map headers are decoded here and leave their entries for the caller to
 * read. DepthStep counts the nesting of recursive readers, and Skip adds its own stack to that
 * count, so both share one limit.
 */
#include "Trellis/Serialization/MessagePack/MessagePackReader.h"

#include "Trellis/Serialization/MessagePack/MessagePackTimestamp.h"
#include "Trellis/Serialization/SerializationError.h"

#include <array>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <msgpack.h>

namespace Quill::Trellis {

namespace {

/// Scalars are never stored in the zone; the library merely insists on having one.
constexpr std::size_t ScalarZoneSize = 16;

/// The first bytes, up to and including `last`, that no earlier range has claimed.
struct FirstByteRange {
    std::uint8_t last;
    MessagePackType type;
};

// The Nil range below covers this code too, so NextType has to reject it before the lookup.
constexpr std::uint8_t NeverUsedCode = 0xC1;

// Spreads the ranges over a table of all 256 first bytes at compile time. The ranges must stay in
// ascending order and end at 0xFF, since code only moves forward. For example, 0x93 lies above
// 0x8F but not above 0x9F, so it is an Array.
constexpr auto TypeByFirstByte = [] {
    using enum MessagePackType;
    constexpr FirstByteRange ranges[] = {
        {0x7F, UInt8},     {0x8F, Map},       {0x9F, Array}, {0xBF, String}, {0xC1, Nil},   {0xC3, Bool},
        {0xC6, Binary},    {0xC9, Extension}, {0xCA, Float}, {0xCB, Double}, {0xCC, UInt8}, {0xCD, UInt16},
        {0xCE, UInt32},    {0xCF, UInt64},    {0xD0, Int8},  {0xD1, Int16},  {0xD2, Int32}, {0xD3, Int64},
        {0xD8, Extension}, {0xDB, String},    {0xDD, Array}, {0xDF, Map},    {0xFF, Int8},
    };
    std::array<MessagePackType, 256> types{};
    std::size_t code = 0;
    for (const FirstByteRange& range : ranges) {
        while (code <= range.last) {
            types[code++] = range.type;
        }
    }
    return types;
}();

[[noreturn]] void ThrowUnexpectedValue(const char* expected) {
    throw SerializationError(std::string("Unexpected MessagePack value; expected ") + expected + ".");
}

[[noreturn]] void ThrowEndOfData() {
    throw SerializationError("The MessagePack data ends in the middle of a value.");
}

template <typename Integer>
Integer IntegerOf(const msgpack_object& value, const char* expected) {
    // The library tags integers by sign and not by wire form, so each union member is read only
    // under its own tag. For an int32_t, 200 fits and 3,000,000,000 does not; a negative value
    // never fits an unsigned type.
    if (value.type == MSGPACK_OBJECT_POSITIVE_INTEGER && std::in_range<Integer>(value.via.u64)) {
        return static_cast<Integer>(value.via.u64);
    }
    if (value.type == MSGPACK_OBJECT_NEGATIVE_INTEGER && std::in_range<Integer>(value.via.i64)) {
        return static_cast<Integer>(value.via.i64);
    }
    ThrowUnexpectedValue(expected);
}

template <typename Real>
Real RealOf(const msgpack_object& value) {
    switch (value.type) {
    case MSGPACK_OBJECT_FLOAT32:
    case MSGPACK_OBJECT_FLOAT64:
        // The library keeps both float forms in f64, so one cast serves them.
        return static_cast<Real>(value.via.f64);
    case MSGPACK_OBJECT_POSITIVE_INTEGER:
        return static_cast<Real>(value.via.u64);
    case MSGPACK_OBJECT_NEGATIVE_INTEGER:
        return static_cast<Real>(value.via.i64);
    default:
        ThrowUnexpectedValue("a number");
    }
}

} // namespace

struct MessagePackReader::ContainerForm {
    MessagePackType type;
    const char* name;
    /// The first byte of the form with a 16-bit count; the next one up has a 32-bit count.
    std::uint8_t code16;
    // 1 for an array, and 2 for a map, whose entry is a key and a value.
    std::size_t valuesPerEntry;
};

MessagePackReader::DepthStep::DepthStep(MessagePackReader& reader) : _reader(reader) {
    if (_reader._depth >= MaxDepth) {
        throw SerializationError("The MessagePack data is nested too deeply.");
    }
    // Raised only after the check, because the destructor that lowers it does not run when the
    // constructor throws.
    ++_reader._depth;
}

MessagePackReader::MessagePackReader(ByteView bytes)
    : _rest(bytes), _zone(msgpack_zone_new(ScalarZoneSize), msgpack_zone_free) {
    if (_zone == nullptr) {
        throw std::bad_alloc();
    }
}

MessagePackType MessagePackReader::NextType() const {
    if (_rest.empty()) {
        ThrowEndOfData();
    }
    if (_rest.front() == NeverUsedCode) {
        ThrowUnexpectedValue("a valid first byte");
    }
    return TypeByFirstByte[_rest.front()];
}

bool MessagePackReader::TryReadNil() {
    if (NextType() != MessagePackType::Nil) {
        return false;
    }
    _rest = _rest.subspan(1);
    return true;
}

bool MessagePackReader::ReadBool() {
    return ReadScalar(MessagePackType::Bool, "a bool").via.boolean;
}

std::int32_t MessagePackReader::ReadInt32() {
    // A scalar of another kind, such as a string, passes ReadScalar here and is refused by
    // IntegerOf, when it is already consumed.
    return IntegerOf<std::int32_t>(ReadScalar("an integer"), "a 32-bit integer");
}

std::int64_t MessagePackReader::ReadInt64() {
    return IntegerOf<std::int64_t>(ReadScalar("an integer"), "a 64-bit integer");
}

std::uint64_t MessagePackReader::ReadUInt64() {
    return IntegerOf<std::uint64_t>(ReadScalar("an integer"), "an unsigned integer");
}

float MessagePackReader::ReadFloat() {
    return RealOf<float>(ReadScalar("a number"));
}

double MessagePackReader::ReadDouble() {
    return RealOf<double>(ReadScalar("a number"));
}

std::string_view MessagePackReader::ReadString() {
    const msgpack_object_str text = ReadScalar(MessagePackType::String, "a string").via.str;
    return {text.ptr, text.size};
}

std::string_view MessagePackReader::ReadKey() {
    return TryReadNil() ? std::string_view() : ReadString();
}

ByteView MessagePackReader::ReadBinary() {
    const msgpack_object_bin binary = ReadScalar(MessagePackType::Binary, "binary data").via.bin;
    return AsBytes({binary.ptr, binary.size});
}

DateTime MessagePackReader::ReadTimestamp() {
    const msgpack_object value = ReadScalar(MessagePackType::Extension, "a timestamp");
    msgpack_timestamp stamp{};
    // Also false for an extension of another type or with a length that no timestamp has.
    if (!msgpack_object_to_timestamp(&value, &stamp)) {
        ThrowUnexpectedValue("a timestamp");
    }
    return MessagePackTimestamp{stamp.tv_sec, stamp.tv_nsec}.ToDateTime();
}

MessagePackExtension MessagePackReader::ReadExtension() {
    const msgpack_object_ext extension = ReadScalar(MessagePackType::Extension, "an extension").via.ext;
    return {extension.type, AsBytes({extension.ptr, extension.size})};
}

std::size_t MessagePackReader::ReadArrayHeader() {
    return ReadCount({MessagePackType::Array, "an array", 0xDC, 1});
}

std::size_t MessagePackReader::ReadMapHeader() {
    return ReadCount({MessagePackType::Map, "a map", 0xDE, 2});
}

void MessagePackReader::Skip() {
    // The values left in each container open here, the innermost last. A value passed over is nested as deep as one
    // that is read, so the same limit holds: without it, the limit would only stop data under keys that are known.
    std::vector<std::size_t> valuesLeft{1};
    while (!valuesLeft.empty()) {
        if (valuesLeft.back() == 0) {
            valuesLeft.pop_back();
            continue;
        }
        // Counted before going into a container, so that its parent goes on with the right number
        // afterwards.
        --valuesLeft.back();
        const MessagePackType type = NextType();
        if (type != MessagePackType::Array && type != MessagePackType::Map) {
            ReadScalar("a value");
            continue;
        }
        // The size of valuesLeft is the level that this container would open. With 126 steps held,
        // two nested containers pass and the third throws, as 126 + 3 exceeds 128.
        if (_depth + static_cast<int>(valuesLeft.size()) > MaxDepth) {
            throw SerializationError("The MessagePack data is nested too deeply.");
        }
        valuesLeft.push_back(type == MessagePackType::Array ? ReadArrayHeader() : 2 * ReadMapHeader());
    }
}

msgpack_object MessagePackReader::ReadScalar(const char* expected) {
    // The library would allocate a whole container from its count alone, so it is never shown one.
    const MessagePackType type = NextType();
    if (type == MessagePackType::Array || type == MessagePackType::Map) {
        ThrowUnexpectedValue(expected);
    }
    msgpack_object value{};
    std::size_t length = 0;
    // The result is also positive when more bytes follow the value, the usual case here; length
    // then says how far to move on.
    if (msgpack_unpack(AsText(_rest).data(), _rest.size(), &length, _zone.get(), &value) <= 0) {
        ThrowEndOfData();
    }
    _rest = _rest.subspan(length);
    return value;
}

// Checks the kind before anything is consumed, so a mismatch leaves the position as it was.
msgpack_object MessagePackReader::ReadScalar(MessagePackType type, const char* expected) {
    if (NextType() != type) {
        ThrowUnexpectedValue(expected);
    }
    return ReadScalar(expected);
}

std::size_t MessagePackReader::ReadCount(const ContainerForm& form) {
    if (NextType() != form.type) {
        ThrowUnexpectedValue(form.name);
    }
    const std::uint8_t code = _rest.front();
    // The count sits in the low four bits of the code itself, or in 2 or 4 bytes after it, highest
    // byte first. The bytes DC 01 2C give 1 << 8 | 0x2C, which is 300 entries.
    const std::size_t countSize = code < form.code16 ? 0 : (code == form.code16 ? 2 : 4);
    if (_rest.size() <= countSize) {
        ThrowEndOfData();
    }
    std::size_t count = countSize == 0 ? code & 0x0F : 0;
    for (const std::uint8_t byte : _rest.subspan(1, countSize)) {
        count = count << 8 | byte;
    }
    _rest = _rest.subspan(1 + countSize);
    // A value takes at least one byte, so 300 array entries need 300 bytes left and 300 map
    // entries need 600. This bounds the count before a caller reserves room for it.
    if (count * form.valuesPerEntry > _rest.size()) {
        ThrowEndOfData();
    }
    return count;
}

} // namespace Quill::Trellis
