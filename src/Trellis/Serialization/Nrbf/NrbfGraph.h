#pragma once

#include "Trellis/Serialization/Nrbf/NrbfTypeBinder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// The primitive types of the binary-formatter stream, by their stored numbers.
enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// The records of the stream, by their stored numbers.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

/// How a class record declares one of its members, and an array its elements.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// One member or array element as the stream stored it: nothing, a primitive, or a link to an object of the graph.
///
/// Sixteen bytes each, since a stream may declare many of them: text lives in the graph's table of texts.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    NrbfPrimitive type = NrbfPrimitive::None;
    union {
        /// Boolean, the signed types, and the ticks of a time span.
        std::int64_t signedValue = 0;
        /// Byte, Char (as a code point), the unsigned types, and a date-time's 64 stored bits.
        std::uint64_t unsignedValue;
        double realValue;
        /// String and Decimal: the index in the graph's texts.
        std::uint32_t text;
        /// Object: the stream's id of the object.
        std::int32_t object;
    };

    bool IsNull() const { return kind == Kind::Null; }
    bool IsObject() const { return kind == Kind::Object; }
};

/// A class of the stream: its names, its members, and what the binder chose for it.
struct NrbfClass {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    NrbfBinding binding;
};

/// An object of the graph: an instance of a class, a string, or an array.
struct NrbfObject {
    enum class Kind : std::uint8_t { Class, String, Array };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    /// For an instance, the index of its class in the graph.
    std::uint32_t classIndex = 0;
    /// For a string, the index of its text.
    std::uint32_t text = 0;
    /// For an array, the element type when it is an array of primitives.
    NrbfPrimitive elementType = NrbfPrimitive::None;
    /// The members of an instance in the order of its class, or the elements of an array.
    std::vector<NrbfValue> values;
};

/// An object graph read from a stream: every object by its id, and the root. References are checked, so every id that
/// a value names is there.
class NrbfGraph {
public:
    std::int32_t RootId() const { return _rootId; }
    const NrbfObject* Root() const { return Find(_rootId); }
    /// The object of that id, or null.
    const NrbfObject* Find(std::int32_t id) const;
    const NrbfClass& ClassOf(const NrbfObject& object) const { return _classes.at(object.classIndex); }
    std::string_view Text(std::uint32_t index) const { return _texts.at(index); }
    const std::vector<NrbfObject>& Objects() const { return _objects; }
    const std::vector<NrbfClass>& Classes() const { return _classes; }

    /// The value of the member of that name, or null when the class has none.
    const NrbfValue* Member(const NrbfObject& object, std::string_view name) const;

    // For the reader.
    void SetRootId(std::int32_t id) { _rootId = id; }
    std::uint32_t AddText(std::string text);
    std::uint32_t AddClass(NrbfClass type);
    NrbfObject& AddObject(NrbfObject object);
    /// Sorts the objects by id for `Find`; false when an id occurs twice.
    bool Index();

private:
    std::int32_t _rootId = 0;
    std::vector<std::string> _texts;
    std::vector<NrbfClass> _classes;
    std::vector<NrbfObject> _objects;
};

} // namespace Quill::Trellis
