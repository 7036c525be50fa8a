#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Legacy/Record.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quill::FW2::Legacy {

enum class ValueKind {
    Boolean,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    /// `std::optional<std::string>`: absent differs from empty.
    String,
    DateTime,
    /// A 32-bit number that keeps values the enumeration does not name.
    Enumeration,
    List,
    Dictionary,
    /// A `Ref` to a record.
    Record,
    /// A record held by value, copied whole.
    Value,
};
QUILL_ENUM(ValueKind, Boolean, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double, String, DateTime,
           Enumeration, List, Dictionary, Record, Value);

/// The key of a dictionary entry as a reader found it: a whole number, or for a dictionary keyed by text the text.
struct DictionaryKey {
    std::int64_t number = 0;
    std::string text;
};

/// How a stored value of one C++ type is filled by a reader that knows the field only by its name: the legacy file's
/// reader and the backend's JSON reader both go through it, so a record declares its format once.
///
/// A slot is the address of a value of that type. Scalars are written through the type the kind names.
struct ValueType {
    ValueKind kind = ValueKind::Int32;
    /// For records: their own type. Read through a function, since records may name each other.
    const RecordType& (*record)() = nullptr;
    /// The element of a list, the value of a dictionary.
    const ValueType* element = nullptr;
    const ValueType* key = nullptr;
    /// For enumerations: their own type, which a writer names.
    const std::type_info* enumeration = nullptr;

    // Enumerations.
    std::int32_t (*getNumber)(const void* slot) = nullptr;
    void (*setNumber)(void* slot, std::int32_t number) = nullptr;

    // Lists, dictionaries and records are objects that a slot links to, and can be shared.
    Engine::Object* (*getObject)(const void* slot) = nullptr;
    /// Throws `InvalidCastError` for an object of another type.
    void (*setObject)(void* slot, Engine::Object* object) = nullptr;
    /// A new empty list or dictionary.
    Engine::Ref<Engine::Object> (*createEmpty)() = nullptr;

    // Lists.
    std::size_t (*count)(const Engine::Object* list) = nullptr;
    void* (*at)(Engine::Object* list, std::size_t index) = nullptr;
    /// Appends a default element and gives its slot.
    void* (*append)(Engine::Object* list) = nullptr;

    // Dictionaries. `add` throws `FormatError` for a key that is already there or does not fit the key type.
    void* (*add)(Engine::Object* dictionary, const DictionaryKey& key) = nullptr;
    /// Visits each entry's key and value slots, in order.
    void (*forEach)(const Engine::Object* dictionary, void (*visit)(void* context, const void* key, const void* value),
                    void* context) = nullptr;

    /// What a slot of the type takes, which a reader weighs against what it may make.
    std::size_t size = 0;

    bool IsInteger() const { return kind >= ValueKind::Byte && kind <= ValueKind::UInt64; }
    bool IsLink() const {
        return kind == ValueKind::List || kind == ValueKind::Dictionary || kind == ValueKind::Record;
    }
};

/// Stores a number into a numeric, boolean or enumeration slot. Throws `FormatError` when it does not fit the type:
/// a stored value is never cut to fit.
void StoreInteger(const ValueType& type, void* slot, std::int64_t value);
void StoreUnsigned(const ValueType& type, void* slot, std::uint64_t value);
/// A whole-number slot takes the real only when it is whole and in range.
void StoreReal(const ValueType& type, void* slot, double value);

/// Where a field of a record lies, and how it is named in stored data.
struct FieldInfo {
    std::string_view name;
    const ValueType* type = nullptr;
    /// Given the record (as its `Record` base, or the value itself for a value record).
    void* (*locate)(void* self) = nullptr;
    /// A private field of a base class: the stream names it "Base+_field", and the JSON form leaves it out.
    bool isBasePrivate = false;
    /// The stream's member name.
    std::string streamName;
};

enum class FieldAccess { Private, Protected };

/// A record class's stored format: its fields by name, most basic class first, and how to make and finish one.
class RecordType {
public:
    using Hook = void (*)(Record& record);

    struct Description {
        std::string_view name;
        const std::type_info* id = nullptr;
        std::size_t size = 0;
        const RecordType* base = nullptr;
        std::vector<FieldInfo> fields;
        std::vector<FieldAccess> access;
        Engine::Ref<Record> (*create)(bool zeroed) = nullptr;
        Hook beforeReading = nullptr;
        Hook afterReading = nullptr;
        Hook beforeWriting = nullptr;
        Hook afterWriting = nullptr;
        bool isValue = false;
    };

    explicit RecordType(Description description);

    /// The class's own short name, which the stream puts before the private fields it inherits.
    std::string_view Name() const { return _name; }
    /// The C++ class, whose full name a writer gives the class in the stream.
    const std::type_info& Id() const { return *_id; }
    /// What one record of the class takes in memory, before anything it links to.
    std::size_t Size() const { return _size; }
    const RecordType* Base() const { return _base; }
    bool IsValue() const { return _isValue; }
    bool IsA(const RecordType& other) const;

    /// Every stored field, the base's first.
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindStreamMember(std::string_view name) const;
    /// Base-private fields are not read from JSON.
    const FieldInfo* FindJsonMember(std::string_view name) const;

    /// The ordinary constructor, or the zeroed form; throws `InvalidOperationError` for a value record.
    Engine::Ref<Record> Create() const;
    Engine::Ref<Record> CreateZeroed() const;

    /// What the stream's reader calls before it sets a record's fields, and after the whole graph is read.
    void BeforeReading(Record& record) const;
    void AfterReading(Record& record) const;
    /// The same for writing: before a record's fields are written, and after the whole graph.
    void BeforeWriting(Record& record) const;
    void AfterWriting(Record& record) const;

private:
    std::string_view _name;
    const std::type_info* _id = nullptr;
    std::size_t _size = 0;
    const RecordType* _base = nullptr;
    std::vector<FieldInfo> _fields;
    Engine::Ref<Record> (*_create)(bool zeroed) = nullptr;
    Hook _beforeReading = nullptr;
    Hook _afterReading = nullptr;
    Hook _beforeWriting = nullptr;
    Hook _afterWriting = nullptr;
    bool _isValue = false;
    /// Per field: private to this class, so that a class derived from it names it apart.
    std::vector<bool> _ownPrivate;
};

template <class T>
const ValueType& ValueTypeOf();

template <class T>
class RecordBuilder;

template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType type = [] {
        RecordType::Description description;
        RecordBuilder<T> builder(description);
        T::Describe(builder);
        return RecordType(std::move(description));
    }();
    return type;
}

/// Given to `static void Describe(RecordBuilder<T>& type)`, where a legacy record lists its stored fields in their
/// stored order, under their stored names.
template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordType::Description& description) : _description(description) {
        _description.isValue = !std::is_base_of_v<Record, T>;
        _description.id = &typeid(T);
        _description.size = sizeof(T);
        if constexpr (std::is_base_of_v<Record, T> && !std::is_abstract_v<T>) {
            _description.create = [](bool zeroed) -> Engine::Ref<Record> {
                if (zeroed) {
                    return Engine::New<T>(Zeroed);
                }
                return Engine::New<T>();
            };
        }
    }

    /// The previous version's short class name.
    RecordBuilder& Name(std::string_view name) {
        _description.name = name;
        return *this;
    }

    template <class BaseClass>
    RecordBuilder& Base() {
        static_assert(std::is_base_of_v<BaseClass, T>);
        _description.base = &RecordTypeOf<BaseClass>();
        return *this;
    }

    template <auto Member>
    RecordBuilder& Field(std::string_view name, FieldAccess access = FieldAccess::Private) {
        using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        _description.fields.push_back({.name = name, .type = &ValueTypeOf<FieldType>(), .locate = &Locate<Member>});
        _description.access.push_back(access);
        return *this;
    }

    template <auto Member>
    RecordBuilder& BeforeReading() {
        _description.beforeReading = [](Record& record) { (static_cast<T&>(record).*Member)(); };
        return *this;
    }

    template <auto Member>
    RecordBuilder& AfterReading() {
        _description.afterReading = [](Record& record) { (static_cast<T&>(record).*Member)(); };
        return *this;
    }

    template <auto Member>
    RecordBuilder& BeforeWriting() {
        _description.beforeWriting = [](Record& record) { (static_cast<T&>(record).*Member)(); };
        return *this;
    }

    template <auto Member>
    RecordBuilder& AfterWriting() {
        _description.afterWriting = [](Record& record) { (static_cast<T&>(record).*Member)(); };
        return *this;
    }

private:
    template <auto Member>
    static void* Locate(void* self) {
        if constexpr (std::is_base_of_v<Record, T>) {
            return &(static_cast<T*>(static_cast<Record*>(self))->*Member);
        } else {
            return &(static_cast<T*>(self)->*Member);
        }
    }

    RecordType::Description& _description;
};

template <class T>
struct ValueKindOf;

// clang-format off
template <> struct ValueKindOf<bool> { static constexpr ValueKind kind = ValueKind::Boolean; };
template <> struct ValueKindOf<std::uint8_t> { static constexpr ValueKind kind = ValueKind::Byte; };
template <> struct ValueKindOf<std::int16_t> { static constexpr ValueKind kind = ValueKind::Int16; };
template <> struct ValueKindOf<std::uint16_t> { static constexpr ValueKind kind = ValueKind::UInt16; };
template <> struct ValueKindOf<std::int32_t> { static constexpr ValueKind kind = ValueKind::Int32; };
template <> struct ValueKindOf<std::uint32_t> { static constexpr ValueKind kind = ValueKind::UInt32; };
template <> struct ValueKindOf<std::int64_t> { static constexpr ValueKind kind = ValueKind::Int64; };
template <> struct ValueKindOf<std::uint64_t> { static constexpr ValueKind kind = ValueKind::UInt64; };
template <> struct ValueKindOf<float> { static constexpr ValueKind kind = ValueKind::Single; };
template <> struct ValueKindOf<double> { static constexpr ValueKind kind = ValueKind::Double; };
template <> struct ValueKindOf<std::optional<std::string>> { static constexpr ValueKind kind = ValueKind::String; };
template <> struct ValueKindOf<Engine::DateTime> { static constexpr ValueKind kind = ValueKind::DateTime; };
/// Only as a dictionary's key, which is never absent.
template <> struct ValueKindOf<std::string> { static constexpr ValueKind kind = ValueKind::String; };
// clang-format on

template <class T>
struct ValueTypeFor {
    static ValueType Make() {
        if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, std::int32_t>);
            return {
                .kind = ValueKind::Enumeration,
                .enumeration = &typeid(T),
                .getNumber = [](const void* slot) { return static_cast<std::int32_t>(*static_cast<const T*>(slot)); },
                .setNumber = [](void* slot, std::int32_t number) { *static_cast<T*>(slot) = static_cast<T>(number); }};
        } else if constexpr (std::is_base_of_v<Record, T> || !requires { ValueKindOf<T>::kind; }) {
            return {.kind = ValueKind::Value, .record = &RecordTypeOf<T>};
        } else {
            return {.kind = ValueKindOf<T>::kind};
        }
    }
};

template <class T>
struct ValueTypeFor<Engine::Ref<T>> {
    static ValueType Make() {
        static_assert(std::is_base_of_v<Record, T>);
        return {.kind = ValueKind::Record,
                .record = &RecordTypeOf<T>,
                .getObject = &GetObject,
                .setObject = [](void* slot, Engine::Object* object) {
                    *static_cast<Engine::Ref<T>*>(slot) = Engine::CheckedCast<T>(object);
                }};
    }

    static Engine::Object* GetObject(const void* slot) { return static_cast<const Engine::Ref<T>*>(slot)->Get(); }
};

template <class T>
struct ValueTypeFor<ListRef<T>> {
    using List = ListOf<T>;

    static ValueType Make() {
        return {
            .kind = ValueKind::List,
            .element = &ValueTypeOf<T>(),
            .getObject = [](const void* slot) -> Engine::Object* {
                return static_cast<const ListRef<T>*>(slot)->Get();
            },
            .setObject =
                [](void* slot, Engine::Object* object) {
                    *static_cast<ListRef<T>*>(slot) = Engine::CheckedCast<List>(object);
                },
            .createEmpty = []() -> Engine::Ref<Engine::Object> { return Engine::New<List>(); },
            .count = [](const Engine::Object* list) { return static_cast<const List*>(list)->Items().size(); },
            .at = [](Engine::Object* list, std::size_t index) -> void* {
                return &static_cast<List*>(list)->Items().at(index);
            },
            .append = [](Engine::Object* list) -> void* { return &static_cast<List*>(list)->Items().emplace_back(); }};
    }
};

[[noreturn]] void ThrowRepeatedKey(const DictionaryKey& key);
/// Throws `FormatError` when a reader's key does not fit the dictionary's key type.
std::int64_t CheckedKeyNumber(const DictionaryKey& key, std::int64_t min, std::int64_t max);

template <class Key>
Key KeyOf(const DictionaryKey& key);

template <class Key, class Value>
struct ValueTypeFor<DictionaryRef<Key, Value>> {
    using Dictionary = DictionaryOf<Key, Value>;

    static ValueType Make() {
        return {.kind = ValueKind::Dictionary,
                .element = &ValueTypeOf<Value>(),
                .key = &ValueTypeOf<Key>(),
                .getObject = [](const void* slot) -> Engine::Object* {
                    return static_cast<const DictionaryRef<Key, Value>*>(slot)->Get();
                },
                .setObject =
                    [](void* slot, Engine::Object* object) {
                        *static_cast<DictionaryRef<Key, Value>*>(slot) = Engine::CheckedCast<Dictionary>(object);
                    },
                .createEmpty = []() -> Engine::Ref<Engine::Object> { return Engine::New<Dictionary>(); },
                .add = &Add,
                .forEach = &ForEach};
    }

    static void* Add(Engine::Object* dictionary, const DictionaryKey& key) {
        auto& entries = static_cast<Dictionary*>(dictionary)->Items();
        const Key typedKey = KeyOf<Key>(key);
        if (entries.Contains(typedKey)) {
            ThrowRepeatedKey(key);
        }
        return &entries.Add(typedKey, Value());
    }

    static void ForEach(const Engine::Object* dictionary, void (*visit)(void*, const void*, const void*),
                        void* context) {
        for (const auto& [key, value] : static_cast<const Dictionary*>(dictionary)->Items()) {
            visit(context, &key, &value);
        }
    }
};

template <class Key>
Key KeyOf(const DictionaryKey& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key.text;
    } else if constexpr (std::is_enum_v<Key>) {
        return static_cast<Key>(CheckedKeyNumber(key, INT32_MIN, INT32_MAX));
    } else {
        return static_cast<Key>(
            CheckedKeyNumber(key, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
    }
}

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = [] {
        ValueType made = ValueTypeFor<T>::Make();
        made.size = sizeof(T);
        return made;
    }();
    return type;
}

} // namespace Quill::FW2::Legacy
