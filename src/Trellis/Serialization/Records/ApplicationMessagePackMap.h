#pragma once

#include "Trellis/Serialization/Records/VersionedMessagePackMapUTC.h"

#include <optional>
#include <string>

namespace Quill::Trellis {

/// Adds the version of the application that wrote it, and a second upgrade hook, to a `VersionedRecord` or a
/// `TimestampedRecord`.
template <class Layer>
class ApplicationStamped : public Layer, public virtual IApplicationVersioned {
public:
    /// Empty when the file had none.
    std::string ApplicationVersion() const override { return _applicationVersion.value_or(""); }
    void SetApplicationVersion(std::optional<std::string> version) { _applicationVersion = std::move(version); }

    void SoftReset(bool setDirty) override;
    void OnAfterDeserialize() override;

protected:
    explicit ApplicationStamped(const TypeInfo& recordClass);

    /// The record was written by another version, older or newer, which it still shows meanwhile.
    virtual void OnDeserializedApplicationVersionUpdate(const std::optional<std::string>& /*currentVersion*/,
                                                        const std::string& /*newVersion*/) {}

    std::optional<std::string> _applicationVersion;
};

extern template class ApplicationStamped<VersionedRecord>;
extern template class ApplicationStamped<TimestampedRecord>;

/// Base of a versioned record `T` with an application version.
template <class T>
class ApplicationMessagePackMap : public ApplicationStamped<VersionedRecord> {
protected:
    ApplicationMessagePackMap() : ApplicationStamped(TypeOf<T>()) {}
};

/// The same with time stamps.
template <class T>
class ApplicationMessagePackMapUTC : public ApplicationStamped<TimestampedRecord> {
protected:
    ApplicationMessagePackMapUTC() : ApplicationStamped(TypeOf<T>()) {}
};

template <class T>
using ApplicationMessagePackArray = ApplicationMessagePackMap<T>;
template <class T>
using ApplicationMessagePackArrayUTC = ApplicationMessagePackMapUTC<T>;

} // namespace Quill::Trellis
