#pragma once

#include "Trellis/Serialization/Records/RecordInterfaces.h"

namespace Quill::Trellis {

/// Root of every saved record: a dirty flag, and the two hooks that the record's formatter calls.
///
/// The layers above keep their stored fields protected, so that a record's key table can name them.
class MessagePackData : public virtual IObservableDirtiable {
public:
    Observable<Handle<IObservableDirtiable>> OnDirtyStateChangedAsObservable() const override {
        return _onDirtyStateChanged;
    }

    bool IsDirty() const override { return _isDirty; }
    /// Writes the flag without telling anybody.
    void SetIsDirty(bool isDirty) { _isDirty = isDirty; }
    bool SetDirty(bool isDirty) override;

    virtual void Reset() { SetDirty(true); }

    /// Just before the record is written.
    virtual void OnBeforeSerialize() { SetDirty(false); }
    /// Once all its members were read.
    virtual void OnAfterDeserialize() { _isDirty = false; }

    /// Ends every subscription. An observable that was handed out earlier stays silent for good.
    virtual void RemoveAllObservers();

private:
    bool _isDirty = true;
    Event<Handle<IObservableDirtiable>> _onDirtyStateChanged;
};

} // namespace Quill::Trellis
