/*
 * Holds a record's data version against its class's version, and upgrades the record after a read
 * when it is behind. Class versions are cached per class, so `SetTypeVersion` reaches existing
 * records and later ones alike.
 */
#include "Trellis/Serialization/Records/VersionedMessagePackMap.h"

#include "Engine/Core/Global.h"
#include "Trellis/Serialization/Records/VersionAttributes.h"

#include <unordered_map>

namespace Quill::Trellis {

namespace {

struct TypeVersionCache {
    std::unordered_map<const TypeInfo*, int> versions;
};

// -1 marks a class not looked up yet, as declared versions start at 1. An existing entry is left
// as it is, and the reference stays valid when the map grows.
int& CachedTypeVersion(const TypeInfo& recordClass) {
    return Global<TypeVersionCache>().versions.try_emplace(&recordClass, -1).first->second;
}

} // namespace

VersionedRecord::VersionedRecord(const TypeInfo& recordClass) : _recordClass(recordClass) {
    _instanceVersion = GetTypeVersion();
}

void VersionedRecord::SetTypeVersion(int version) {
    CachedTypeVersion(_recordClass) = version;
}

int VersionedRecord::GetTypeVersion() const {
    int& version = CachedTypeVersion(_recordClass);
    if (version < 0) {
        version = TypeExtensions::GetTypeVersion(_recordClass);
    }
    return version;
}

void VersionedRecord::Reset() {
    // Passes false so that the flag is raised only after the whole reset, overrides included.
    SoftReset(false);
    MessagePackData::Reset();
}

void VersionedRecord::SoftReset(bool setDirty) {
    _instanceVersion = GetTypeVersion();
    if (setDirty) {
        SetDirty(true);
    }
}

void VersionedRecord::OnAfterDeserialize() {
    // Clears the dirty flag first, so that the `SetDirty` at the end is a change and gets
    // announced.
    MessagePackData::OnAfterDeserialize();
    // Newer data is left alone. Data of version 1 under a class of version 3 gets one call with 1
    // and 3, not one for each step.
    if (InstanceVersion() >= TypeVersion()) {
        return;
    }
    OnDeserializedInstanceVersionUpdate(InstanceVersion(), TypeVersion());
    // Only after the hook, which can still ask `IsFieldOrPropertyNew` against the old version.
    _instanceVersion = GetTypeVersion();
    SetDirty(true);
}

std::vector<std::string> VersionedRecord::GetNewFieldsAndProperties() const {
    return TypeExtensions::GetNewFieldsAndProperties(GetType(), InstanceVersion());
}

int VersionedRecord::GetFieldOrPropertyVersionAdded(std::string_view memberName) const {
    return TypeExtensions::GetFieldOrPropertyVersionAdded(GetType(), memberName);
}

bool VersionedRecord::IsFieldOrPropertyNew(std::string_view memberName) const {
    // An unknown name has version 0, so it is not new to data of version 0 or above.
    return InstanceVersion() < GetFieldOrPropertyVersionAdded(memberName);
}

} // namespace Quill::Trellis
