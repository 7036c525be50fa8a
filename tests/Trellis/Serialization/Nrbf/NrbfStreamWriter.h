/*
 * Builds binary-formatter streams in memory from calls that mirror the records, without checking
 * them, so that tests can write broken streams as easily as sound ones. A class call declares its
 * NrbfMember list, and the caller must then append the values in the same order: raw numbers for
 * primitives, records for the rest. The calls append to one buffer and return the writer for
 * chaining; Bytes hands the buffer out.
 */
#pragma once

#include "Engine/IO/Bytes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Testing {

/// A member of a class record as the stream declares it: its name, its binary type and what that type adds.
struct NrbfMember {
    // The factories below fill these fields by position, so their order matters. MemberTypes uses
    // primitive for the binary types 0 and 7, className for 3 and 4, and library for 4 alone.
    std::string name;
    std::uint8_t binaryType = 2;
    std::uint8_t primitive = 0;
    std::string className;
    std::int32_t library = 0;

    static NrbfMember Primitive(std::string name, std::uint8_t type) { return {std::move(name), 0, type}; }
    static NrbfMember String(std::string name) { return {std::move(name), 1}; }
    static NrbfMember Object(std::string name) { return {std::move(name), 2}; }
    static NrbfMember System(std::string name, std::string type) { return {std::move(name), 3, 0, std::move(type)}; }
    static NrbfMember Class(std::string name, std::string type, std::int32_t library) {
        return {std::move(name), 4, 0, std::move(type), library};
    }
};

/// Writes a binary-formatter stream record by record, as the tests spell it out; values follow their class record.
class NrbfStreamWriter {
public:
    static constexpr std::uint8_t Boolean = 1, Byte = 2, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9, Single = 11,
                                  DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16;

    NrbfStreamWriter& Header(std::int32_t root) { return Byte8(0).Int(root).Int(-1).Int(1).Int(0); }
    NrbfStreamWriter& Library(std::int32_t id, std::string_view name) { return Byte8(12).Int(id).Text(name); }
    NrbfStreamWriter& Class(std::int32_t id, std::string_view name, std::int32_t library,
                            const std::vector<NrbfMember>& members) {
        // The library id closes the declaration, after the member types; SystemClass has no such
        // field.
        Byte8(5).ClassInfo(id, name, members).MemberTypes(members);
        return Int(library);
    }
    NrbfStreamWriter& SystemClass(std::int32_t id, std::string_view name, const std::vector<NrbfMember>& members) {
        return Byte8(4).ClassInfo(id, name, members).MemberTypes(members);
    }
    NrbfStreamWriter& ClassWithId(std::int32_t id, std::int32_t metadata) { return Byte8(1).Int(id).Int(metadata); }
    NrbfStreamWriter& String(std::int32_t id, std::string_view text) { return Byte8(6).Int(id).Text(text); }
    NrbfStreamWriter& Reference(std::int32_t id) { return Byte8(9).Int(id); }
    NrbfStreamWriter& Null() { return Byte8(10); }
    NrbfStreamWriter& NullRun(std::int32_t count) {
        // The short form holds its count in one byte: 255 goes as 13, 255, while 256 needs the
        // record 14 with a four-byte count.
        return count < 256 ? Byte8(13).Byte8(count) : Byte8(14).Int(count);
    }
    NrbfStreamWriter& Boxed(std::uint8_t primitive) { return Byte8(8).Byte8(primitive); }
    NrbfStreamWriter& PrimitiveArray(std::int32_t id, std::int32_t length, std::uint8_t primitive) {
        return Byte8(15).Int(id).Int(length).Byte8(primitive);
    }
    NrbfStreamWriter& ObjectArray(std::int32_t id, std::int32_t length) { return Byte8(16).Int(id).Int(length); }
    /// A one-dimensional array of instances of a class.
    NrbfStreamWriter& ClassArray(std::int32_t id, std::int32_t length, std::string_view type, std::int32_t library) {
        return Byte8(7).Int(id).Byte8(0).Int(1).Int(length).Byte8(4).Text(type).Int(library);
    }
    NrbfStreamWriter& End() { return Byte8(11); }

    NrbfStreamWriter& Byte8(std::uint32_t value) {
        _bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    NrbfStreamWriter& Int(std::int32_t value) { return Raw(&value, 4); }
    NrbfStreamWriter& Long(std::int64_t value) { return Raw(&value, 8); }
    NrbfStreamWriter& Short(std::uint16_t value) { return Raw(&value, 2); }
    NrbfStreamWriter& Float(float value) { return Raw(&value, 4); }
    NrbfStreamWriter& Real(double value) { return Raw(&value, 8); }
    // Puts the length first, seven bits to a byte from the lowest, with 0x80 set while more
    // follow: 300 becomes 0xac 0x02. The loop runs at least once, so an empty text still writes a
    // length byte of 0.
    NrbfStreamWriter& Text(std::string_view text) {
        std::size_t length = text.size();
        do {
            Byte8(static_cast<std::uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            length >>= 7;
        } while (length > 0);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }

    // The reference lives as long as the writer, so the result of a chain on a temporary must be
    // used or copied within its own statement.
    const Engine::Bytes& Bytes() const { return _bytes; }

private:
    // The bytes go out in memory order, which is the format's little-endian order on a
    // little-endian machine.
    NrbfStreamWriter& Raw(const void* value, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(value);
        _bytes.insert(_bytes.end(), bytes, bytes + size);
        return *this;
    }

    NrbfStreamWriter& ClassInfo(std::int32_t id, std::string_view name, const std::vector<NrbfMember>& members) {
        Int(id).Text(name).Int(static_cast<std::int32_t>(members.size()));
        for (const NrbfMember& member : members) {
            Text(member.name);
        }
        return *this;
    }

    NrbfStreamWriter& MemberTypes(const std::vector<NrbfMember>& members) {
        // Two passes, because the format lists all the binary types before their details.
        // ShopMembers of the reader's tests gives 0, 1, 2, 0 and then 8, 1 for its Int32 and its
        // Boolean.
        for (const NrbfMember& member : members) {
            Byte8(member.binaryType);
        }
        for (const NrbfMember& member : members) {
            if (member.binaryType == 0 || member.binaryType == 7) {
                Byte8(member.primitive);
            } else if (member.binaryType == 3) {
                Text(member.className);
            } else if (member.binaryType == 4) {
                Text(member.className).Int(member.library);
            }
        }
        return *this;
    }

    Engine::Bytes _bytes;
};

} // namespace Quill::Testing
