#pragma once

#include "Engine/Core/AnyValue.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeNames.h"
#include "Trellis/Fwd.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Quill::Trellis {

/// How a `T` is handed to and from the serializers and the file pipeline: an object by `Ref`, anything else by value.
template <class T>
using Payload = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;

/// The value as a `T`: empty when there is none, and an `InvalidCastError` when it is something else.
template <class T>
Payload<T> PayloadOf(const AnyValue& value) {
    return value.IsNull() ? Payload<T>() : value.Get<Payload<T>>();
}

/// Stands for the type of a saved record at run time, so that one virtual "OfType" operation serves every type.
///
/// How a type is written and read is the serializer's business; see `IFormatterResolver` for the save format.
class RecordType final {
public:
    /// No type at all; it tests false.
    RecordType() : RecordType(typeid(void), nullptr) {}

    template <class T>
    static RecordType Of() {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            return RecordType(typeid(T), []() -> Ref<Object> { return New<T>(); });
        } else {
            return RecordType(typeid(T), nullptr);
        }
    }

    /// The value's own class. It equals the `Of` of that class, but cannot `Create`.
    static RecordType OfValue(const AnyValue& value) { return RecordType(value.HeldType(), nullptr); }

    /// The registered class with that `QualifiedName`, or none. It cannot `Create` either; its `TypeInfo` can.
    static RecordType Named(std::string_view qualifiedName);

    explicit operator bool() const { return *_id != typeid(void); }

    const std::type_info& Id() const { return *_id; }
    /// As messages print it: "Quill.FW2.PlayerSaveData".
    std::string FullName() const;
    /// As files store it: "Quill.FW2.PlayerSaveData, Quill.FW2".
    std::string QualifiedName() const;

    /// Whether it is `Base` or derives from it.
    template <class Base>
    bool Is() const {
        return IsDerivedFrom(*_id, typeid(Base));
    }
    bool Is(const RecordType& base) const { return IsDerivedFrom(*_id, *base._id); }

    /// A new record from the constructor without parameters; `InvalidOperationError` when there is none.
    Ref<Object> Create() const;

    bool operator==(const RecordType& other) const { return *_id == *other._id; }

private:
    using Factory = Ref<Object> (*)();

    RecordType(const std::type_info& id, Factory create) : _id(&id), _create(create) {}

    const std::type_info* _id;
    Factory _create;
};

} // namespace Quill::Trellis

template <>
struct std::hash<Quill::Trellis::RecordType> {
    size_t operator()(const Quill::Trellis::RecordType& type) const { return type.Id().hash_code(); }
};
