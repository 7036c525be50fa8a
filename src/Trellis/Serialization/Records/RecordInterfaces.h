#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Engine/Events/Event.h"
#include "Trellis/Fwd.h"

#include <optional>
#include <string>

// What a saved record can say about itself. Inherit each of these virtually: most records meet them more than once.
namespace Quill::Trellis {

/// Knows whether it has changes that are not on disk.
class IDirtiable : public virtual Object {
public:
    virtual bool IsDirty() const = 0;
    /// Says whether that changed the flag.
    virtual bool SetDirty(bool isDirty) = 0;
};

/// Announces each change of its dirty flag.
class IObservableDirtiable : public virtual IDirtiable {
public:
    virtual Observable<Handle<IObservableDirtiable>> OnDirtyStateChangedAsObservable() const = 0;
};

/// Knows the version of its class, and the version that its own data belongs to.
class ITypeVersioned : public virtual Object {
public:
    virtual int TypeVersion() const = 0;
    virtual int InstanceVersion() const = 0;
};

/// Knows when it was made and when it last became dirty.
class ITimestampedUTC : public virtual Object {
public:
    virtual DateTime ModifiedUTC() const = 0;
    virtual DateTime CreatedUTC() const = 0;
};

/// Knows when it was last and first written, if ever.
class ISerializationTimestampedUTC : public virtual Object {
public:
    virtual std::optional<DateTime> LastSerializedUTC() const = 0;
    virtual std::optional<DateTime> FirstSerializedUTC() const = 0;
};

/// Knows the version of the application that last wrote or upgraded it.
class IApplicationVersioned : public virtual Object {
public:
    virtual std::string ApplicationVersion() const = 0;
};

} // namespace Quill::Trellis
