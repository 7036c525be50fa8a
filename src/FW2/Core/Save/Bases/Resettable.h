#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Serialization/Records/RecordInterfaces.h"

namespace Quill::FW2 {

/// Something that can go back to how it began.
class IResettable : public virtual Object {
public:
    virtual void Reset() {}
};

/// The same for something that is saved, with a lighter form that keeps the player's data.
class IResettableDirtiable : public virtual IResettable, public virtual IDirtiable {
public:
    void Reset() override { SoftReset(false); }

    virtual void SoftReset(bool setDirty) {
        if (setDirty) {
            SetDirty(true);
        }
    }
};

} // namespace Quill::FW2
