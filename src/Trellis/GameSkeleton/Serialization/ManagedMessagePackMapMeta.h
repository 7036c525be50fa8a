#pragma once

#include "Trellis/GameSkeleton/Serialization/ManagedData.h"
#include "Trellis/Serialization/Records/ApplicationMessagePackMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quill::Trellis {

/// Copies the path, class, versions and times of each data record that is saved. None of that makes it dirty. The
/// untyped half of `ManagedMessagePackMapMeta`.
class ManagedMetaRecord : public ApplicationStamped<VersionedRecord>, public virtual IManagedMeta {
public:
    // A subclass changes a value by overriding its getter here; the properties below follow.
    std::string GetSaveDataLocalPath() const override { return _saveDataLocalPath.value_or(""); }
    RecordType GetSaveDataType() const override { return RecordType::Named(SaveDataType()); }
    int GetSaveDataInstanceVersion() const override { return _saveDataInstanceVersion; }
    std::string GetSaveDataApplicationVersion() const override { return _saveDataApplicationVersion.value_or(""); }
    DateTime GetSaveDataModifiedUTC() const override { return _saveDataModifiedUTC; }
    DateTime GetSaveDataCreatedUTC() const override { return _saveDataCreatedUTC; }
    virtual std::string GetSaveDataModifiedUTCString() const;
    virtual std::string GetSaveDataCreatedUTCString() const;

    std::string SaveDataLocalPath() const { return GetSaveDataLocalPath(); }
    void SetSaveDataLocalPath(std::string path) { _saveDataLocalPath = std::move(path); }
    std::string SaveDataType() const { return _saveDataType.value_or(""); }
    void SetSaveDataType(std::string qualifiedName) { _saveDataType = std::move(qualifiedName); }
    int SaveDataInstanceVersion() const { return GetSaveDataInstanceVersion(); }
    void SetSaveDataInstanceVersion(int version) { _saveDataInstanceVersion = version; }
    std::string SaveDataApplicationVersion() const { return GetSaveDataApplicationVersion(); }
    void SetSaveDataApplicationVersion(std::string version) { _saveDataApplicationVersion = std::move(version); }
    DateTime SaveDataModifiedUTC() const { return GetSaveDataModifiedUTC(); }
    void SetSaveDataModifiedUTC(DateTime time) { _saveDataModifiedUTC = time; }
    DateTime SaveDataCreatedUTC() const { return GetSaveDataCreatedUTC(); }
    void SetSaveDataCreatedUTC(DateTime time) { _saveDataCreatedUTC = time; }

    // A text that cannot be parsed stores the zero time.
    std::string SaveDataModifiedUTCString() const { return GetSaveDataModifiedUTCString(); }
    void SetSaveDataModifiedUTCString(std::string_view text);
    std::string SaveDataCreatedUTCString() const { return GetSaveDataCreatedUTCString(); }
    void SetSaveDataCreatedUTCString(std::string_view text);

    void OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) override;

    /// Forgets the data record and its path, but not the name of its class.
    void Reset() override;
    /// Copies the versions and times again from the record that was last saved, or clears them when there is none.
    void SoftReset(bool setDirty) override;

protected:
    explicit ManagedMetaRecord(const TypeInfo& recordClass) : ApplicationStamped(recordClass) {}

    std::optional<std::string> _saveDataLocalPath;
    std::optional<std::string> _saveDataType;
    int _saveDataInstanceVersion = 0;
    std::optional<std::string> _saveDataApplicationVersion;
    DateTime _saveDataModifiedUTC;
    DateTime _saveDataCreatedUTC;

private:
    void CopyVersionsAndTimes();

    // Not owned: the service keeps a meta record for as long as its data record lives.
    Handle<IManagedData> _lastSavedData;
};

/// Base of the record `T` of a meta file.
template <class T>
class ManagedMessagePackMapMeta : public ManagedMetaRecord {
public:
    ManagedMessagePackMapMeta() : ManagedMetaRecord(TypeOf<T>()) {}
};

template <class T>
using ManagedMessagePackArrayMeta = ManagedMessagePackMapMeta<T>;

} // namespace Quill::Trellis
