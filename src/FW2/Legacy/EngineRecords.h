#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Legacy/RecordType.h"

namespace Quill::FW2::Legacy {

/// Gives the engine's type tables a record's stored fields, so that a reader of another format that goes through
/// the engine's content reader fills it by name. The record's own table stays the one description.
void DescribeForEngine(const RecordType& type, Engine::TypeInfo::Description& description);

template <class T>
void DescribeForEngine(Engine::TypeInfo::Description& description) {
    DescribeForEngine(RecordTypeOf<T>(), description);
}

template <class T, class Base>
bool RegisterRecord(std::string_view name) {
    Engine::TypeInfo::For(typeid(T)).DescribedBy(&DescribeForEngine<T>);
    return Engine::RegisterType<T, Base>(name);
}

/// As the previous version's stream reader made a record: zeros, then the before-reading hook.
template <class T>
Engine::Ref<Engine::Object> CreateForStream() {
    const RecordType& type = RecordTypeOf<T>();
    const Engine::Ref<Record> record = type.CreateZeroed();
    type.BeforeReading(*record);
    return record;
}

/// What the stream reader runs once the whole graph is in.
template <class T>
void AfterStream(Engine::Object& record) {
    RecordTypeOf<T>().AfterReading(*Engine::CheckedCast<Record>(&record));
}

/// Registers a record with the engine by its name here, over its base: `QUILL_LEGACY_RECORD(VenueSaveData, Record);`
#define QUILL_LEGACY_RECORD(Class, Base)                                                                               \
    [[maybe_unused]] static const bool QUILL_JOIN(isLegacyRegistered, __COUNTER__) =                                   \
        ::Quill::FW2::Legacy::RegisterRecord<Class, Base>("Legacy." #Class)

} // namespace Quill::FW2::Legacy
