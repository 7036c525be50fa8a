#pragma once

#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// How long a level lasts, in patrons or in seconds. Its modifiers and multipliers all accumulate by addition.
class LevelLimit : public virtual Object {
public:
    /// Throws `OutOfRangeError` for an unknown type.
    static Ref<LevelLimit> LimitForType(Constants::LimitType limitType, int limitValue);

    virtual Constants::LimitType LimitType() const = 0;
    virtual float LimitValue() const = 0;

    /// Its fraction is dropped.
    virtual void AddLevelLimitValueModifier(float modValue) = 0;
    // A patron limit drops the fractions of these too.
    virtual void AddLevelLimitValueMultiplier(float modValue) = 0;
    virtual void AddLevelLimitValueBaseMultiplier(float modValue) = 0;
};

using ILevelLimit = LevelLimit;

} // namespace Quill::FW2
