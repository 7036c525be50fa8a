#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Save/Format/RecordListCodec.h"
#include "FW2/Core/Save/Format/SaveFormat.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace Quill::FW2 {

/// Declares, in a record's `Describe`, the members that it saves, in the order in which they are written. The rows of
/// its registered base follow. Content that holds the record, such as a preset, spells the members by the same keys.
///
///     KeyTable(type).Row<&ChestData::_isDeterministic>("deterministic").Row<&ChestData::_randomSeed>("seed");
///
/// The member's type settles its encoding: see `SaveFormat`. Rows reach the field itself; no getter or setter runs.
template <class T>
class KeyTable final {
public:
    explicit KeyTable(TypeBuilder<T>& type) : _type(type) {}

    template <auto Member>
    KeyTable& Row(std::string_view key) {
        return AddRow<Member>(key, false);
    }

    /// A row that every record of the class ever written has: a map without it is refused as no such record. A row
    /// added in a later version is never one, since the records that earlier versions wrote lack it.
    template <auto Member>
    KeyTable& RequiredRow(std::string_view key) {
        return AddRow<Member>(key, true);
    }

private:
    template <auto Member>
    KeyTable& AddRow(std::string_view key, bool isRequired) {
        using Field = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        _type.Attribute(KeyRow{key, &WriteMember<Member>, &ReadMember<Member>, isRequired});
        if constexpr (Reflectable<Field>) {
            _type.template Field<Member>(key);
        }
        return *this;
    }

    template <auto Member>
    static void WriteMember(MessagePackWriter& writer, const MessagePackData& record) {
        SaveFormat::Write(writer, static_cast<const T&>(record).*Member);
    }

    template <auto Member>
    static void ReadMember(MessagePackReader& reader, MessagePackData& record) {
        SaveFormat::Read(reader, static_cast<T&>(record).*Member);
    }

    TypeBuilder<T>& _type;
};

} // namespace Quill::FW2
