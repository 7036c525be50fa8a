/*
 * Turns calls that walk an object graph into the bytes of a binary-formatter stream, appended to
 * one buffer in call order. The constructor writes the header and `Finish` the end record; the
 * order of what stands between them is the caller's. Two tables, shared by the record methods,
 * remember the classes and libraries already declared, so that later records name them by id.
 * Library ids come from the same counter as `NextId`, so a caller that takes its object ids there
 * cannot clash with them.
 */
#include "Trellis/Serialization/Nrbf/NrbfWriter.h"

#include "Engine/Core/Errors.h"

#include <bit>

namespace Quill::Trellis {

namespace {

using Record = NrbfRecordType;

constexpr std::uint8_t SingleDimension = 0;

} // namespace

NrbfWriter::NrbfWriter() {
    Write(Record::SerializedStreamHeader);
    Int32(RootId());
    // The header id, which a stream that carries no remote call leaves at -1, and the format's version 1.0.
    Int32(-1);
    Int32(1);
    Int32(0);
}

void NrbfWriter::Instance(std::int32_t id, const NrbfClassDeclaration& type) {
    // Name and library must both match. The same name from another library is declared in full
    // again and takes over the table's entry. The member lists are not compared, so a class must
    // keep one layout throughout a stream.
    if (const auto declared = _classes.find(type.name);
        declared != _classes.end() && declared->second.library == type.library) {
        Write(Record::ClassWithId);
        Int32(id);
        Int32(declared->second.id);
        return;
    }
    DeclareLibraries(type);
    // Later instances point at the object that carried the declaration: if object 1 declared the
    // class, object 5 is written as `ClassWithId`, 5, 1 and then its values.
    _classes.insert_or_assign(type.name, DeclaredClass{type.library, id});
    Write(type.library.empty() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
    Int32(id);
    Text(type.name);
    Int32(static_cast<std::int32_t>(type.memberNames.size()));
    for (const std::string& name : type.memberNames) {
        Text(name);
    }
    // One count, written above, covers names and types alike, so the two lists must be equally
    // long. The type bytes all come first and the details follow in a second pass.
    for (const NrbfMemberType& member : type.memberTypes) {
        Byte(static_cast<std::uint8_t>(member.binaryType));
    }
    for (const NrbfMemberType& member : type.memberTypes) {
        TypeDetail(member);
    }
    // `DeclareLibraries` has already run, so this only looks the id up. A first use here would put
    // a library record inside the class record.
    if (!type.library.empty()) {
        Int32(LibraryId(type.library));
    }
}

void NrbfWriter::Primitive(const NrbfValue& value) {
    switch (value.type) {
    case NrbfPrimitive::Boolean:
        return Byte(value.signedValue != 0 ? 1 : 0);
    case NrbfPrimitive::Byte:
        return Byte(static_cast<std::uint8_t>(value.unsignedValue));
    case NrbfPrimitive::SByte:
        // Signed values are widened to 64 bits and `Raw` keeps the low bytes, which preserves the
        // two's complement form: -2 as an `Int16` becomes FE FF.
        return Raw(static_cast<std::uint64_t>(value.signedValue), 1);
    case NrbfPrimitive::Char:
        return Char(static_cast<std::uint32_t>(value.unsignedValue));
    case NrbfPrimitive::Int16:
        return Raw(static_cast<std::uint64_t>(value.signedValue), 2);
    case NrbfPrimitive::Int32:
        return Raw(static_cast<std::uint64_t>(value.signedValue), 4);
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::TimeSpan:
        return Raw(static_cast<std::uint64_t>(value.signedValue), 8);
    case NrbfPrimitive::UInt16:
        return Raw(value.unsignedValue, 2);
    case NrbfPrimitive::UInt32:
        return Raw(value.unsignedValue, 4);
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::DateTime:
        return Raw(value.unsignedValue, 8);
    case NrbfPrimitive::Single:
        // Narrowed to a float before its bits are taken, since the low half of a double's bits
        // would be another number. 1.0 becomes 00 00 80 3F.
        return Raw(std::bit_cast<std::uint32_t>(static_cast<float>(value.realValue)), 4);
    case NrbfPrimitive::Double:
        return Raw(std::bit_cast<std::uint64_t>(value.realValue), 8);
    default:
        // Nothing of this value is written yet, but what came before it, such as the header of its
        // array, stays in the buffer.
        throw NotSupportedError("The stream writer writes no primitive of the type " +
                                std::to_string(static_cast<int>(value.type)) + ".");
    }
}

void NrbfWriter::String(std::int32_t id, std::string_view text) {
    Write(Record::BinaryObjectString);
    Int32(id);
    Text(text);
}

void NrbfWriter::Reference(std::int32_t id) {
    Write(Record::MemberReference);
    Int32(id);
}

void NrbfWriter::Null(std::int32_t count) {
    if (count == 1) {
        return Write(Record::ObjectNull);
    }
    // The short form holds its count in one byte, so 255 is its limit: 255 nulls take two bytes,
    // and 256 take five.
    if (count < 256) {
        Write(Record::ObjectNullMultiple256);
        return Byte(static_cast<std::uint8_t>(count));
    }
    Write(Record::ObjectNullMultiple);
    Int32(count);
}

// The element type is written once for the whole array, while `Primitive` picks each width by the
// value's own type. Every value must therefore be of `type`, or a reader loses its place.
void NrbfWriter::PrimitiveArray(std::int32_t id, NrbfPrimitive type, const std::vector<NrbfValue>& values) {
    Write(Record::ArraySinglePrimitive);
    Int32(id);
    Int32(static_cast<std::int32_t>(values.size()));
    Byte(static_cast<std::uint8_t>(type));
    for (const NrbfValue& value : values) {
        Primitive(value);
    }
}

void NrbfWriter::StringArray(std::int32_t id, std::int32_t length) {
    Write(Record::ArraySingleString);
    Int32(id);
    Int32(length);
}

void NrbfWriter::ClassArray(std::int32_t id, std::int32_t length, const NrbfMemberType& elementType) {
    // A first use writes a library record, which has to be complete before the array record
    // begins; `TypeDetail` below then finds the id in the table.
    if (!elementType.library.empty()) {
        LibraryId(elementType.library);
    }
    Write(Record::BinaryArray);
    Int32(id);
    Byte(SingleDimension);
    // The rank, which is why exactly one length follows.
    Int32(1);
    Int32(length);
    Byte(static_cast<std::uint8_t>(elementType.binaryType));
    TypeDetail(elementType);
}

Bytes NrbfWriter::Finish() {
    Write(Record::MessageEnd);
    // The buffer is moved out, so this is the last call that a writer can take.
    return std::move(_bytes);
}

void NrbfWriter::Int32(std::int32_t value) {
    Raw(static_cast<std::uint32_t>(value), 4);
}

// Lowest byte first, whatever the byte order of the machine: 0x0102 in two bytes is 02 01. Bits
// above `size` bytes are dropped.
void NrbfWriter::Raw(std::uint64_t bits, size_t size) {
    for (size_t index = 0; index < size; ++index) {
        Byte(static_cast<std::uint8_t>(bits >> (8 * index)));
    }
}

void NrbfWriter::Text(std::string_view text) {
    // The length in seven bits a byte, lowest first.
    size_t length = text.size();
    // The high bit says that another length byte follows: 300 is written as AC 02. The test comes
    // last so that an empty text still gets its single zero byte. The length counts bytes, not
    // characters.
    do {
        Byte(static_cast<std::uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
        length >>= 7;
    } while (length > 0);
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

// UTF-8 without a length, as the first byte tells how many follow: U+20AC becomes E2 82 AC. Each
// longer form leaves its last byte to the final line.
void NrbfWriter::Char(std::uint32_t point) {
    if (point < 0x80) {
        return Byte(static_cast<std::uint8_t>(point));
    }
    if (point < 0x800) {
        Byte(static_cast<std::uint8_t>(0xc0 | (point >> 6)));
    } else if (point < 0x10000) {
        Byte(static_cast<std::uint8_t>(0xe0 | (point >> 12)));
        Byte(static_cast<std::uint8_t>(0x80 | ((point >> 6) & 0x3f)));
    } else {
        Byte(static_cast<std::uint8_t>(0xf0 | (point >> 18)));
        Byte(static_cast<std::uint8_t>(0x80 | ((point >> 12) & 0x3f)));
        Byte(static_cast<std::uint8_t>(0x80 | ((point >> 6) & 0x3f)));
    }
    Byte(static_cast<std::uint8_t>(0x80 | (point & 0x3f)));
}

// May write a whole record, so call it with a new name only between records.
std::int32_t NrbfWriter::LibraryId(const std::string& name) {
    if (const auto declared = _libraries.find(name); declared != _libraries.end()) {
        return declared->second;
    }
    const std::int32_t id = NextId();
    _libraries.emplace(name, id);
    Write(Record::BinaryLibrary);
    Int32(id);
    Text(name);
    return id;
}

void NrbfWriter::DeclareLibraries(const NrbfClassDeclaration& type) {
    // A member's type names its library by id, so every library must stand before the class record.
    for (const NrbfMemberType& member : type.memberTypes) {
        // Only this kind of member has a library id in its `TypeDetail`; the others need no
        // declaration.
        if (member.binaryType == NrbfBinaryType::Class) {
            LibraryId(member.library);
        }
    }
    if (!type.library.empty()) {
        LibraryId(type.library);
    }
}

// Must agree with the type byte written earlier, from which a reader knows what detail to expect.
// Kinds that fall to the default are complete with that byte alone.
void NrbfWriter::TypeDetail(const NrbfMemberType& type) {
    switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
        return Byte(static_cast<std::uint8_t>(type.primitive));
    case NrbfBinaryType::SystemClass:
        return Text(type.className);
    case NrbfBinaryType::Class:
        Text(type.className);
        return Int32(LibraryId(type.library));
    default:
        return;
    }
}

} // namespace Quill::Trellis
