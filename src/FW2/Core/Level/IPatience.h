#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A patron's patience, read as hearts.
class IPatience : public virtual Object {
public:
    virtual int CurrentHeartsCount() const = 0;
    virtual float CurrentGoldenHearts() const = 0;
};

} // namespace Quill::FW2
