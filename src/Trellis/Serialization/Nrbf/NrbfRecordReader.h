#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Trellis/Serialization/Nrbf/NrbfReader.h"

#include <typeinfo>

namespace Quill::Trellis {

struct NrbfRecordsResult {
    NrbfError error = NrbfError::None;
    std::string message;
    Ref<Object> root;

    bool Succeeded() const { return error == NrbfError::None; }
};

/// Reads a stream into the records that its binder chose, through the records' own tables, member by member name.
///
/// Each object of a bound class is made once, by the binding's `create` or else as its table makes it; a member that
/// the stream lacks keeps what that left, and one that the record lacks is passed over. A member that a base class
/// declared privately comes as "Base+field": it fills a field described under that whole name where there is one, and
/// the field "field" otherwise. Objects that the stream shares stay shared; an object that contains itself fails the
/// read, since counted links would never let it go. The after-reading hooks run once the whole graph is in, and a
/// failed read hands on nothing.
///
/// Lists come as JSON arrays of their used length, dictionaries as JSON objects keyed by the key's text, pairs as
/// objects of "key" and "value", enumerations as their numbers, date-times as the engine writes them (a local time as
/// the moment it names, since that text marks no local time), and 64-bit unsigned numbers beyond the signed range as
/// decimal text.
NrbfRecordsResult ReadNrbfRecords(ByteView bytes, const NrbfTypeBinder& binder, const std::type_info& rootType,
                                  const NrbfLimits& limits = {});

template <class T>
Ref<T> ReadNrbfRecordsOf(ByteView bytes, const NrbfTypeBinder& binder, NrbfRecordsResult& result) {
    result = ReadNrbfRecords(bytes, binder, typeid(T));
    return result.root.template As<T>();
}

} // namespace Quill::Trellis
