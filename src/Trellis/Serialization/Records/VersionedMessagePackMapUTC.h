#pragma once

#include "Trellis/Serialization/Records/VersionedMessagePackMap.h"

namespace Quill::Trellis {

/// A versioned record that knows when it was made, changed and written. The untyped half of
/// `VersionedMessagePackMapUTC`.
///
/// Each write is stamped later than the one before it, even where the clock has been put back in between, since the
/// stamp is what orders the copies of its file.
class TimestampedRecord : public VersionedRecord,
                          public virtual ITimestampedUTC,
                          public virtual ISerializationTimestampedUTC {
public:
    /// When its unsaved changes began: dirtying a dirty record does not move it.
    DateTime ModifiedUTC() const override { return _modifiedUTC; }
    void SetModifiedUTC(DateTime time) { _modifiedUTC = time; }
    DateTime CreatedUTC() const override { return _createdUTC; }
    void SetCreatedUTC(DateTime time) { _createdUTC = time; }
    std::optional<DateTime> LastSerializedUTC() const override { return _lastSerializedUTC; }
    void SetLastSerializedUTC(std::optional<DateTime> time) { _lastSerializedUTC = time; }
    std::optional<DateTime> FirstSerializedUTC() const override { return _firstSerializedUTC; }
    void SetFirstSerializedUTC(std::optional<DateTime> time) { _firstSerializedUTC = time; }

    // The same as text. An absent time reads as "", and a text that cannot be parsed stores the zero time.
    std::string ModifiedUTCString() const;
    void SetModifiedUTCString(std::string_view text);
    std::string CreatedUTCString() const;
    void SetCreatedUTCString(std::string_view text);
    std::string LastSerializedUTCString() const;
    void SetLastSerializedUTCString(std::string_view text);
    std::string FirstSerializedUTCString() const;
    void SetFirstSerializedUTCString(std::string_view text);

    bool SetDirty(bool isDirty) override;
    void SoftReset(bool setDirty) override;
    void OnBeforeSerialize() override;

protected:
    explicit TimestampedRecord(const TypeInfo& recordClass) : VersionedRecord(recordClass) {}

    DateTime _createdUTC = DateTime::UtcNow();
    DateTime _modifiedUTC = DateTime::UtcNow();
    std::optional<DateTime> _lastSerializedUTC;
    std::optional<DateTime> _firstSerializedUTC;
};

/// Base of a versioned record `T` with time stamps.
template <class T>
class VersionedMessagePackMapUTC : public TimestampedRecord {
protected:
    VersionedMessagePackMapUTC() : TimestampedRecord(TypeOf<T>()) {}
};

template <class T>
using VersionedMessagePackArrayUTC = VersionedMessagePackMapUTC<T>;

} // namespace Quill::Trellis
