#pragma once

#include "Engine/IO/Bytes.h"
#include "Trellis/Serialization/Nrbf/NrbfGraph.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quill::Trellis {

struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    /// For a primitive and an array of them.
    NrbfPrimitive primitive = NrbfPrimitive::None;
    /// For a class: its name; for one outside the platform's library, its library too.
    std::string className;
    std::string library;
};

/// A class as its first instance declares it. A class of the platform has no library.
struct NrbfClassDeclaration {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;
};

/// Writes one object graph in the binary-formatter stream format, record by record in the order it is given, and
/// knows nothing of any program's types.
///
/// The caller lays the graph out as the format does: an instance's members follow it in its class's order, a value
/// in place as its member type says, and every object that is shared or held by reference comes as a `Reference`
/// and is written at the top level after the root. Each id comes from `NextId`; the root's is `RootId`. A class and a
/// library are declared once, where they are first needed.
class NrbfWriter {
public:
    NrbfWriter();

    static constexpr std::int32_t RootId() { return 1; }
    std::int32_t NextId() { return _nextId++; }

    /// An instance of the class; its members' values are written next.
    void Instance(std::int32_t id, const NrbfClassDeclaration& type);
    /// A primitive in place, as a member of primitive type or an element of an array of them holds it.
    void Primitive(const NrbfValue& value);
    void String(std::int32_t id, std::string_view text);
    void Reference(std::int32_t id);
    /// Nothing, `count` times over: more than one only among an array's elements.
    void Null(std::int32_t count = 1);

    void PrimitiveArray(std::int32_t id, NrbfPrimitive type, const std::vector<NrbfValue>& values);
    /// An array of texts, whose `length` elements are written next: texts, references and nulls.
    void StringArray(std::int32_t id, std::int32_t length);
    /// A one-dimensional array of a class, whose `length` elements are written next.
    void ClassArray(std::int32_t id, std::int32_t length, const NrbfMemberType& elementType);

    /// Ends the stream, and gives it.
    Bytes Finish();

private:
    void Byte(std::uint8_t value) { _bytes.push_back(value); }
    void Write(NrbfRecordType record) { Byte(static_cast<std::uint8_t>(record)); }
    void Int32(std::int32_t value);
    void Raw(std::uint64_t bits, size_t size);
    void Text(std::string_view text);
    void Char(std::uint32_t point);
    /// The id of the library, declared here if this is its first use.
    std::int32_t LibraryId(const std::string& name);
    void DeclareLibraries(const NrbfClassDeclaration& type);
    void TypeDetail(const NrbfMemberType& type);

    Bytes _bytes;
    std::int32_t _nextId = RootId() + 1;
    std::unordered_map<std::string, std::int32_t> _libraries;
    /// The object that declared each class, by the class's name.
    struct DeclaredClass {
        std::string library;
        std::int32_t id = 0;
    };
    std::unordered_map<std::string, DeclaredClass> _classes;
};

} // namespace Quill::Trellis
