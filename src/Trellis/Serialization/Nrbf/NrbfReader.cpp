/*
 * Decodes a binary-formatter stream into an `NrbfGraph`. `ReadNrbf` runs one `StreamReader`, which
 * reads the header and then record after record up to the end mark, going down into members and
 * array elements by recursion. Objects are stored flat in the graph, and the place where one stood
 * keeps a link with its id. A reference may name an object that comes later, so references are
 * collected and checked at the end. Each check that fails throws a `ReadFailure`, which `ReadNrbf`
 * turns into an error result and a warning.
 */
#include "Trellis/Serialization/Nrbf/NrbfReader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Strings.h"

#include <bit>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace Quill::Trellis {

namespace {

using RecordType = NrbfRecordType;
using BinaryType = NrbfBinaryType;

/// How one member or element is stored: a primitive in place, or a record.
struct MemberType {
    // The default makes a member a nested record, which is how `ReadClass` treats the members of a
    // class declared without types.
    BinaryType binaryType = BinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None;
};

/// What the stream declared for a class, kept by the id of the object that declared it, for `ClassWithId`.
struct ClassLayout {
    std::uint32_t classIndex = 0;
    // One entry for each member name of the class, in the same order. `NrbfGraph::Member` relies
    // on this to match names with values.
    std::vector<MemberType> memberTypes;
};

/// The library of the platform's own classes, which the stream does not name.
constexpr std::string_view SystemLibrary = "mscorlib";

// Carries an error from any depth of the recursion up to `ReadNrbf`, which catches it, so callers
// of that function do not see it.
struct ReadFailure {
    NrbfError error;
    std::string message;
};

// Good for one `Read`, which moves the graph out. The position only goes forward, so each method
// must consume its part of the stream exactly, including fields that it has no use for.
class StreamReader {
public:
    // The budget bounds the members and elements of the whole stream by its size. With 100 bytes
    // and 4 elements a byte it is 100 * 4 + 4096 = 4496; the constant leaves room for short
    // streams.
    StreamReader(ByteView bytes, const NrbfTypeBinder& binder, const NrbfLimits& limits)
        : _bytes(bytes),
          _binder(binder),
          _limits(limits),
          _elementBudget(bytes.size() * limits.elementsPerByte + 4096) {}

    NrbfGraph Read() {
        ReadHeader();
        while (true) {
            const RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) {
                break;
            }
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            const NrbfValue value = ReadRecord(type, 0);
            // Nulls and bare primitives have a meaning only inside an object or array, so they are
            // refused here.
            if (!value.IsObject()) {
                Fail(NrbfError::Malformed, "a record that is no object stands outside any object");
            }
        }
        // Must come before the graph is handed out, since it sorts the objects for `Find`.
        Finish();
        return std::move(_graph);
    }

private:
    // The position in the message is where reading stopped, which is after the offending bytes if
    // they were already consumed. Being `[[noreturn]]`, it can end a branch that would otherwise
    // have to return a value.
    [[noreturn]] void Fail(NrbfError error, std::string message) {
        throw ReadFailure{error, std::move(message) + " (at byte " + std::to_string(_position) + ")"};
    }

    size_t Left() const { return _bytes.size() - _position; }

    void Need(size_t count) {
        // Compares with what is left instead of adding to the position, so a huge count cannot
        // wrap around.
        if (count > Left()) {
            Fail(NrbfError::Truncated, "the stream ends too soon");
        }
    }

    /// A little-endian number.
    template <class T>
    T ReadRaw() {
        // `T` must be an integer type; floating-point values are read as unsigned bits and
        // converted by the caller. The bytes 2C 01 give 0x2C | 0x01 << 8 = 300, and FE FF read as
        // `std::int16_t` gives -2. Shifting makes the result independent of the machine's byte
        // order.
        Need(sizeof(T));
        std::uint64_t bits = 0;
        for (size_t index = 0; index < sizeof(T); ++index) {
            bits |= static_cast<std::uint64_t>(_bytes[_position + index]) << (8 * index);
        }
        _position += sizeof(T);
        return std::bit_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
    }

    std::uint8_t ReadByte() { return ReadRaw<std::uint8_t>(); }
    std::int32_t ReadInt32() { return ReadRaw<std::int32_t>(); }

    /// A count or length: not negative, and no larger than the bytes left when each entry takes `bytesEach`.
    std::int32_t ReadCount(std::string_view what, size_t bytesEach) {
        const std::int32_t count = ReadInt32();
        if (count < 0) {
            Fail(NrbfError::Malformed, std::string(what) + " is negative");
        }
        // Lets the caller reserve storage for the count: 50 entries of one byte with 20 bytes left
        // fail here, before any allocation. The product is taken in 64 bits so that it cannot
        // overflow.
        if (static_cast<std::uint64_t>(count) * bytesEach > Left()) {
            Fail(NrbfError::TooLarge, std::string(what) + " of " + std::to_string(count) + " exceeds the stream");
        }
        return count;
    }

    RecordType ReadRecordType() {
        const std::uint8_t type = ReadByte();
        // Lets through just the numbers that `NrbfRecordType` names, so the cast below yields a
        // named value.
        if (type > 17 && type != 21 && type != 22) {
            Fail(NrbfError::Malformed, "no record has the type " + std::to_string(type));
        }
        return static_cast<RecordType>(type);
    }

    /// A length-prefixed text: seven bits a byte, at most five bytes, then UTF-8.
    std::string ReadString() {
        std::uint32_t length = 0;
        // The low seven bits come first, and the high bit says that another byte follows: AC 02 is
        // 0x2C | 2 << 7 = 300. The shifts 0, 7, 14, 21 and 28 are the five bytes allowed.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                Fail(NrbfError::Malformed, "a text's length takes more than five bytes");
            }
            const std::uint8_t part = ReadByte();
            length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        // The fifth byte can set the top bit, which a signed 32-bit length has no room for.
        if (length > 0x7fffffff) {
            Fail(NrbfError::Malformed, "a text is longer than the format allows");
        }
        Need(length);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
        _position += length;
        return text;
    }

    void ReadHeader() {
        if (ReadRecordType() != RecordType::SerializedStreamHeader) {
            Fail(NrbfError::Malformed, "the stream does not begin with its header");
        }
        _graph.SetRootId(ReadInt32());
        // A header field without a use here, read so that the version is taken from the right
        // place.
        ReadInt32();
        const std::int32_t major = ReadInt32();
        const std::int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) {
            Fail(NrbfError::Unsupported,
                 "the stream has the version " + std::to_string(major) + "." + std::to_string(minor));
        }
    }

    void ReadLibrary() {
        const std::int32_t id = ReadInt32();
        std::string name = ReadString();
        // `emplace` leaves an existing entry alone and reports it, which is how a second
        // declaration is noticed.
        if (!_libraries.emplace(id, std::move(name)).second) {
            Fail(NrbfError::Malformed, "the library " + std::to_string(id) + " is declared twice");
        }
    }

    // A library has to be declared before the class that names it; unlike object references,
    // library ids are resolved at once.
    const std::string& LibraryName(std::int32_t id) {
        const auto found = _libraries.find(id);
        if (found == _libraries.end()) {
            Fail(NrbfError::Malformed, "no library has the id " + std::to_string(id));
        }
        return found->second;
    }

    // Called before storage is reserved for members or elements. The budget is shared, so many
    // small arrays are bounded like one large one: of 4496, an array of 4000 leaves 496, and a
    // further 500 fail. Comparing first keeps the unsigned subtraction from wrapping.
    void Spend(size_t values) {
        if (values > _elementBudget) {
            Fail(NrbfError::TooLarge, "the stream declares more elements than it could hold");
        }
        _elementBudget -= values;
    }

    // The type decides which union field is filled, and a reader of the value must choose the same
    // one. Signed types are widened with their sign. `Null`, `String` and `None` have no form in
    // place and end in the default case.
    NrbfValue ReadPrimitive(NrbfPrimitive type) {
        NrbfValue value;
        value.kind = NrbfValue::Kind::Primitive;
        value.type = type;
        switch (type) {
        case NrbfPrimitive::Boolean: {
            const std::uint8_t flag = ReadByte();
            value.signedValue = flag != 0;
            break;
        }
        case NrbfPrimitive::Byte:
            value.unsignedValue = ReadByte();
            break;
        case NrbfPrimitive::SByte:
            value.signedValue = ReadRaw<std::int8_t>();
            break;
        case NrbfPrimitive::Char:
            value.unsignedValue = ReadChar();
            break;
        case NrbfPrimitive::Decimal:
            // The digits go to the graph's texts and the value keeps their index, so it stays
            // small.
            value.text = _graph.AddText(ReadString());
            break;
        case NrbfPrimitive::Double:
            value.realValue = std::bit_cast<double>(ReadRaw<std::uint64_t>());
            break;
        case NrbfPrimitive::Single:
            // Every float is exact as a double, so nothing is lost by sharing `realValue`.
            value.realValue = std::bit_cast<float>(ReadRaw<std::uint32_t>());
            break;
        case NrbfPrimitive::Int16:
            value.signedValue = ReadRaw<std::int16_t>();
            break;
        case NrbfPrimitive::Int32:
            value.signedValue = ReadRaw<std::int32_t>();
            break;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::TimeSpan:
            value.signedValue = ReadRaw<std::int64_t>();
            break;
        case NrbfPrimitive::UInt16:
            value.unsignedValue = ReadRaw<std::uint16_t>();
            break;
        case NrbfPrimitive::UInt32:
            value.unsignedValue = ReadRaw<std::uint32_t>();
            break;
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::DateTime:
            value.unsignedValue = ReadRaw<std::uint64_t>();
            break;
        default:
            Fail(NrbfError::Malformed, "no primitive has the type " + std::to_string(static_cast<int>(type)));
        }
        return value;
    }

    /// One character in UTF-8, as its code point.
    std::uint32_t ReadChar() {
        const std::uint8_t first = ReadByte();
        // The first byte tells how many follow: none below 0x80, one from 0xC0, two from 0xE0,
        // three from 0xF0. A byte from 0x80 to 0xBF can only continue a character, so it gives -1
        // and is refused.
        const int extra = first < 0x80 ? 0 : first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : -1;
        if (extra < 0 || first >= 0xf8) {
            Fail(NrbfError::Malformed, "a character is not UTF-8");
        }
        // The mask drops the length marker: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. For E2 82 AC the steps are 2, then 0x82, then 0x20AC.
        std::uint32_t point = extra == 0 ? first : first & (0x3f >> extra);
        for (int index = 0; index < extra; ++index) {
            const std::uint8_t next = ReadByte();
            if ((next & 0xc0) != 0x80) {
                Fail(NrbfError::Malformed, "a character is not UTF-8");
            }
            point = (point << 6) | (next & 0x3f);
        }
        return point;
    }

    // A lower bound, for refusing impossible lengths early, and not a size to skip by: a character
    // may take up to four bytes, and a decimal is a text with at least its length byte.
    static size_t MinimumSize(NrbfPrimitive type) {
        switch (type) {
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
            return 8;
        default:
            return 1;
        }
    }

    NrbfPrimitive ReadPrimitiveType() {
        const std::uint8_t type = ReadByte();
        // The number 4 is unassigned, and 17 and 18, null and string, cannot be stored in place,
        // so `ReadPrimitive` can read each type that passes.
        if (type == 0 || type == 4 || type > 16) {
            Fail(NrbfError::Malformed, "no primitive has the type " + std::to_string(type));
        }
        return static_cast<NrbfPrimitive>(type);
    }

    /// The types of `count` members, then what each type adds.
    std::vector<MemberType> ReadMemberTypes(std::int32_t count) {
        std::vector<MemberType> types(static_cast<size_t>(count));
        for (MemberType& type : types) {
            const std::uint8_t binaryType = ReadByte();
            if (binaryType > 7) {
                Fail(NrbfError::Malformed, "no member has the type " + std::to_string(binaryType));
            }
            type.binaryType = static_cast<BinaryType>(binaryType);
        }
        // A second pass, because the stream holds the type bytes of all members together and their
        // details after them. Reading both in one loop would take a type byte for a detail.
        for (MemberType& type : types) {
            ReadTypeDetail(type);
        }
        return types;
    }

    void ReadTypeDetail(MemberType& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = ReadPrimitiveType();
            break;
        // The declared class names are consumed but not kept, as each nested record says for
        // itself which class it has.
        case BinaryType::SystemClass:
            ReadString();
            break;
        case BinaryType::Class:
            ReadString();
            ReadInt32();
            break;
        default:
            break;
        }
    }

    /// The id, the name and the member names of a class record.
    std::pair<std::int32_t, NrbfClass> ReadClassInfo() {
        const std::int32_t id = ReadInt32();
        NrbfClass type;
        type.name = ReadString();
        // An empty name still takes its length byte, so one byte each is the least that the names
        // can need.
        const std::int32_t count = ReadCount("a member count", 1);
        type.memberNames.reserve(static_cast<size_t>(count));
        for (std::int32_t index = 0; index < count; ++index) {
            type.memberNames.push_back(ReadString());
        }
        return {id, std::move(type)};
    }

    // A `ClassWithId` record borrows the layout of an earlier object and goes straight to its
    // values. Each other class record declares a layout first, in the order of the stream: names,
    // member types if it has them, and the library id unless it is a system class.
    NrbfValue ReadClass(RecordType record, int depth) {
        if (record == RecordType::ClassWithId) {
            const std::int32_t id = ReadInt32();
            const std::int32_t metadataId = ReadInt32();
            const auto found = _layouts.find(metadataId);
            if (found == _layouts.end()) {
                Fail(NrbfError::Malformed, "no class was declared by the object " + std::to_string(metadataId));
            }
            const ClassLayout layout = found->second;
            return ReadInstance(id, layout, depth);
        }
        auto [id, type] = ReadClassInfo();
        ClassLayout layout;
        const bool hasTypes =
            record == RecordType::ClassWithMembersAndTypes || record == RecordType::SystemClassWithMembersAndTypes;
        if (hasTypes) {
            layout.memberTypes = ReadMemberTypes(static_cast<std::int32_t>(type.memberNames.size()));
        } else {
            layout.memberTypes.assign(type.memberNames.size(), MemberType{});
        }
        const bool isSystem =
            record == RecordType::SystemClassWithMembers || record == RecordType::SystemClassWithMembersAndTypes;
        // Has to stay after the member types, since the library id follows them in the stream. For
        // system classes there is no id to read.
        type.library = isSystem ? std::string(SystemLibrary) : LibraryName(ReadInt32());
        // The binder decides before any member value is read, so a class that it does not know
        // ends the reading here.
        if (!_binder.TryBindToType(type.library, type.name, type.binding)) {
            // Names nest without end in a stream that anything may have written, and a warning quotes them.
            Fail(NrbfError::UnknownType, "Type not found: " + Excerpt(type.name) + " (" + Excerpt(type.library) + ")");
        }
        layout.classIndex = _graph.AddClass(std::move(type));
        // Registered before the members are read, because a member may itself be a `ClassWithId`
        // that names this object, as in a linked list whose first node holds the second.
        if (!_layouts.emplace(id, layout).second) {
            Fail(NrbfError::Malformed, "the object " + std::to_string(id) + " is declared twice");
        }
        return ReadInstance(id, layout, depth);
    }

    // Reads one value for each member in declared order: primitives lie in place without a record
    // type, everything else is a nested record. The object is added after its members, so inner
    // objects precede outer ones in the graph until `Index` sorts them.
    NrbfValue ReadInstance(std::int32_t id, const ClassLayout& layout, int depth) {
        Spend(layout.memberTypes.size());
        NrbfObject object;
        object.kind = NrbfObject::Kind::Class;
        object.id = id;
        object.classIndex = layout.classIndex;
        object.values.reserve(layout.memberTypes.size());
        for (const MemberType& type : layout.memberTypes) {
            if (type.binaryType == BinaryType::Primitive) {
                object.values.push_back(ReadPrimitive(type.primitive));
            } else {
                object.values.push_back(ReadNested(depth + 1, false));
            }
        }
        return AddObject(std::move(object));
    }

    NrbfValue AddObject(NrbfObject object) {
        NrbfValue link;
        link.kind = NrbfValue::Kind::Object;
        // Taken before the object is moved away in the next line.
        link.object = object.id;
        _graph.AddObject(std::move(object));
        return link;
    }

    /// A record in a member or an array. `nullRun` receives the length of a run of nulls, which only arrays allow.
    NrbfValue ReadNested(int depth, bool inArray, std::optional<std::int32_t>* nullRun = nullptr) {
        // Each level of nesting uses several stack frames, so this limit keeps a deeply nested
        // stream from exhausting the stack. Records at the top are level 0 and their members level
        // 1; a level equal to the limit still passes.
        if (depth > _limits.maxDepth) {
            Fail(NrbfError::TooDeep, "records nest deeper than " + std::to_string(_limits.maxDepth) + " levels");
        }
        RecordType type = ReadRecordType();
        // Library declarations may stand directly before a nested record. They are no value, so
        // they are taken in and the next record fills the place.
        while (type == RecordType::BinaryLibrary) {
            ReadLibrary();
            type = ReadRecordType();
        }
        if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
            // This check also protects the pointer: members pass no `nullRun`, and whoever passes
            // `inArray` as true must supply one.
            if (!inArray) {
                Fail(NrbfError::Malformed, "a run of nulls stands outside an array");
            }
            *nullRun = type == RecordType::ObjectNullMultiple256 ? ReadByte() : ReadInt32();
            // The 32-bit form can be zero or negative. A zero would let the loop in
            // `ReadRecordArray` go round without filling anything.
            if (**nullRun <= 0) {
                Fail(NrbfError::Malformed, "a run of nulls is empty");
            }
            return {};
        }
        return ReadRecord(type, depth);
    }

    // Reads the rest of a record whose type byte is already consumed. Strings, arrays and
    // instances are added to the graph and returned as links, while primitives and nulls are
    // returned as they are.
    NrbfValue ReadRecord(RecordType type, int depth) {
        switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(type, depth);
        case RecordType::BinaryObjectString: {
            NrbfObject object;
            object.kind = NrbfObject::Kind::String;
            object.id = ReadInt32();
            object.text = _graph.AddText(ReadString());
            return AddObject(std::move(object));
        }
        case RecordType::BinaryArray:
            return ReadBinaryArray(depth);
        case RecordType::ArraySinglePrimitive: {
            // The id and length go into variables first because C++ does not fix the order in
            // which arguments are evaluated, and the stream does fix the order of these fields.
            const std::int32_t id = ReadInt32();
            const std::int32_t length = ReadInt32();
            return ReadPrimitiveArray(id, length, ReadPrimitiveType());
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            const std::int32_t id = ReadInt32();
            return ReadRecordArray(id, ReadInt32(), depth);
        }
        case RecordType::MemberPrimitiveTyped:
            return ReadPrimitive(ReadPrimitiveType());
        case RecordType::MemberReference: {
            NrbfValue link;
            link.kind = NrbfValue::Kind::Object;
            link.object = ReadInt32();
            // The object may not have been read yet, so the id is only noted here, and `Finish`
            // looks it up.
            _references.push_back(link.object);
            return link;
        }
        case RecordType::ObjectNull:
            return {};
        case RecordType::MethodCall:
        case RecordType::MethodReturn:
            Fail(NrbfError::Unsupported, "the stream holds a remote call");
        default:
            Fail(NrbfError::Malformed, "a record stands where the format does not allow it");
        }
    }

    NrbfValue ReadBinaryArray(int depth) {
        const std::int32_t id = ReadInt32();
        const std::uint8_t shape = ReadByte();
        if (shape > 5) {
            Fail(NrbfError::Malformed, "no array has the shape " + std::to_string(shape));
        }
        const std::int32_t rank = ReadInt32();
        if (rank != 1) {
            Fail(NrbfError::Unsupported, "an array has " + std::to_string(rank) + " dimensions");
        }
        const std::int32_t length = ReadInt32();
        // These shapes carry one more number for each dimension, and there is exactly one
        // dimension here. It is skipped so that the element type is read from the right byte.
        if (shape >= 3) {
            ReadInt32();
        }
        MemberType element;
        const std::uint8_t binaryType = ReadByte();
        if (binaryType > 7) {
            Fail(NrbfError::Malformed, "no element has the type " + std::to_string(binaryType));
        }
        element.binaryType = static_cast<BinaryType>(binaryType);
        ReadTypeDetail(element);
        // Only plain primitives are packed without record types. Elements that are themselves
        // primitive arrays come as records, each with its own id.
        if (element.binaryType == BinaryType::Primitive) {
            return ReadPrimitiveArray(id, length, element.primitive);
        }
        return ReadRecordArray(id, length, depth);
    }

    NrbfValue ReadPrimitiveArray(std::int32_t id, std::int32_t length, NrbfPrimitive type) {
        if (length < 0) {
            Fail(NrbfError::Malformed, "an array's length is negative");
        }
        // Each element takes at least its minimum size, so a length that cannot fit is refused
        // before the reservation: 1,000 `Int32` values need 4,000 bytes.
        if (static_cast<std::uint64_t>(length) * MinimumSize(type) > Left()) {
            Fail(NrbfError::TooLarge, "an array of " + std::to_string(length) + " exceeds the stream");
        }
        Spend(static_cast<size_t>(length));
        NrbfObject object;
        object.kind = NrbfObject::Kind::Array;
        object.id = id;
        object.elementType = type;
        object.values.reserve(static_cast<size_t>(length));
        for (std::int32_t index = 0; index < length; ++index) {
            object.values.push_back(ReadPrimitive(type));
        }
        return AddObject(std::move(object));
    }

    NrbfValue ReadRecordArray(std::int32_t id, std::int32_t length, int depth) {
        if (length < 0) {
            Fail(NrbfError::Malformed, "an array's length is negative");
        }
        // The length cannot be held against the bytes left, as a few bytes may stand for a long
        // run of nulls. The budget is the bound instead.
        Spend(static_cast<size_t>(length));
        NrbfObject object;
        object.kind = NrbfObject::Kind::Array;
        object.id = id;
        // Runs of nulls let a short stream declare a long array, so the storage grows only with what was read.
        object.values.reserve(std::min<size_t>(static_cast<size_t>(length), Left()));
        while (object.values.size() < static_cast<size_t>(length)) {
            // New in each round, so a run from the round before is not counted again.
            std::optional<std::int32_t> nullRun;
            const NrbfValue value = ReadNested(depth + 1, true, &nullRun);
            if (!nullRun) {
                object.values.push_back(value);
                continue;
            }
            // With a length of 10 and 4 elements read, a run of 6 fits and a run of 7 fails.
            if (static_cast<size_t>(*nullRun) > static_cast<size_t>(length) - object.values.size()) {
                Fail(NrbfError::Malformed, "a run of nulls passes the end of its array");
            }
            // The added values are default ones, whose kind is `Null`.
            object.values.resize(object.values.size() + static_cast<size_t>(*nullRun));
        }
        return AddObject(std::move(object));
    }

    void Finish() {
        // Comes first, since the lookups below need the sorted objects. It also catches ids
        // repeated by strings, arrays and `ClassWithId` instances, which `_layouts` does not see.
        if (!_graph.Index()) {
            Fail(NrbfError::Malformed, "two objects have the same id");
        }
        if (!_graph.Find(_graph.RootId())) {
            Fail(NrbfError::MissingObject, "the root object " + std::to_string(_graph.RootId()) + " never comes");
        }
        // Only these ids need a look: the other links were made by `AddObject`, together with the
        // object that they name.
        for (const std::int32_t reference : _references) {
            if (!_graph.Find(reference)) {
                Fail(NrbfError::MissingObject,
                     "the object " + std::to_string(reference) + " is referred to but never comes");
            }
        }
    }

    ByteView _bytes;
    // Held by reference, so the binder must outlive the reader.
    const NrbfTypeBinder& _binder;
    NrbfLimits _limits;
    size_t _position = 0;
    size_t _elementBudget;
    NrbfGraph _graph;
    std::unordered_map<std::int32_t, std::string> _libraries;
    // By the id of the object whose record declared the class, not by the class's index in the
    // graph.
    std::unordered_map<std::int32_t, ClassLayout> _layouts;
    std::vector<std::int32_t> _references;
};

} // namespace

NrbfReadResult ReadNrbf(ByteView bytes, const NrbfTypeBinder& binder, const NrbfLimits& limits) {
    NrbfReadResult result;
    try {
        // The graph is assigned only after a complete read, so a failure leaves the result's graph
        // as it was constructed, never half filled. Exceptions other than `ReadFailure` pass
        // through to the caller.
        result.graph = StreamReader(bytes, binder, limits).Read();
    } catch (const ReadFailure& failure) {
        result.error = failure.error;
        result.message = failure.message;
        Log::Warning("The binary-formatter stream cannot be read: " + failure.message + ".");
    }
    return result;
}

} // namespace Quill::Trellis
