#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Serialization/Records/MessagePackData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// A record that upgrades itself when it was written under an older version of its class. The untyped half of
/// `VersionedMessagePackMap`.
class VersionedRecord : public MessagePackData, public virtual ITypeVersioned {
public:
    int TypeVersion() const override { return GetTypeVersion(); }
    /// For every record of the class.
    void SetTypeVersion(int version);
    int GetTypeVersion() const;

    int InstanceVersion() const override { return GetInstanceVersion(); }
    void SetInstanceVersion(int version) { _instanceVersion = version; }
    virtual int GetInstanceVersion() const { return _instanceVersion; }

    /// `SoftReset(false)`, and then dirty.
    void Reset() override;
    /// Makes the versions and times those of a new record. An override resets its own data too.
    virtual void SoftReset(bool setDirty);

    void OnAfterDeserialize() override;

    /// The members that this record's data predates; see `VersionAddedAttribute`.
    virtual std::vector<std::string> GetNewFieldsAndProperties() const;
    virtual int GetFieldOrPropertyVersionAdded(std::string_view memberName) const;
    bool IsFieldOrPropertyNew(std::string_view memberName) const;

protected:
    /// The class is handed in because a constructor cannot ask for it.
    explicit VersionedRecord(const TypeInfo& recordClass);

    /// Upgrades data that was read from an older version, which the record still shows meanwhile.
    virtual void OnDeserializedInstanceVersionUpdate(int /*currentVersion*/, int /*newVersion*/) {}

    int _instanceVersion = 0;

private:
    const TypeInfo& _recordClass;
};

/// Base of a versioned record `T`.
template <class T>
class VersionedMessagePackMap : public VersionedRecord {
protected:
    VersionedMessagePackMap() : VersionedRecord(TypeOf<T>()) {}
};

/// Whether a record is written as a map or as an array is its formatter's business alone.
template <class T>
using VersionedMessagePackArray = VersionedMessagePackMap<T>;

} // namespace Quill::Trellis
