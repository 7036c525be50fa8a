#pragma once

#include "Trellis/Serialization/RecordType.h"
#include "Trellis/Serialization/Records/RecordInterfaces.h"

#include <string>

namespace Quill::Trellis {

/// A record that the save-data service keeps as one data file. A hook that throws ends the service's operation.
class IManagedData : public virtual IApplicationVersioned,
                     public virtual ITypeVersioned,
                     public virtual ITimestampedUTC,
                     public virtual ISerializationTimestampedUTC,
                     public virtual IDirtiable {
public:
    /// Before its file is written.
    virtual void OnSaving() = 0;
    // These two follow a success only, and come before the service's own event.
    virtual void OnSaved() = 0;
    virtual void OnLoaded() = 0;
};

/// The summary that lies beside a data file, so that a list of slots need not load whole saves.
class IManagedMeta : public virtual IApplicationVersioned, public virtual ITypeVersioned {
public:
    virtual std::string GetSaveDataLocalPath() const = 0;
    /// None when the stored name is not that of a registered class.
    virtual RecordType GetSaveDataType() const = 0;
    virtual int GetSaveDataInstanceVersion() const = 0;
    virtual std::string GetSaveDataApplicationVersion() const = 0;
    /// When the data was last written.
    virtual DateTime GetSaveDataModifiedUTC() const = 0;
    /// When the data was first written.
    virtual DateTime GetSaveDataCreatedUTC() const = 0;

    /// The data was just written to `filePath`, and this summary is written next.
    virtual void OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) = 0;
};

} // namespace Quill::Trellis
