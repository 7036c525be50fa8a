/*
 * Builds the limit of a level for a given kind and keeps it as one moddable number. LimitForType
 * picks the number type: whole for patrons, fractional for time. The Add methods then shift the
 * modifier and the two multipliers of that number, and LimitValue reads the combined result as a
 * float for both kinds.
 */
#include "FW2/Core/Level/Session/LevelLimit.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

namespace {

/// A limit that is counted in `T`s, and takes only as much of a multiplier as a `T` can hold.
template <class T, Constants::LimitType Type>
class LimitOf final : public LevelLimit {
public:
    explicit LimitOf(int limitValue) { _limitValue.SetBaseValue(static_cast<T>(limitValue)); }

    Constants::LimitType LimitType() const override { return Type; }
    float LimitValue() const override { return static_cast<float>(_limitValue.Value()); }

    // 2.7 adds 2 and -2.7 takes 2 away, so equal amounts of opposite sign cancel, for a time limit
    // as well.
    void AddLevelLimitValueModifier(float modValue) override {
        _limitValue.SetModValue(_limitValue.ModValue() + static_cast<T>(TruncateToInt(modValue)));
    }

    void AddLevelLimitValueMultiplier(float modValue) override {
        _limitValue.SetMultValue(_limitValue.MultValue() + Narrow(modValue));
    }

    void AddLevelLimitValueBaseMultiplier(float modValue) override {
        _limitValue.SetBaseMultValue(_limitValue.BaseMultValue() + Narrow(modValue));
    }

private:
    // Each amount is cut on its own before it is summed: for a patron limit two calls with 0.5 add
    // 0, not 1, while a time limit gains 1.0.
    static T Narrow(float amount) {
        if constexpr (std::is_integral_v<T>) {
            return TruncateToInt(amount);
        } else {
            return amount;
        }
    }

    Moddable<T> _limitValue = Moddable<T>::Default();
};

using PatronLimit = LimitOf<int, Constants::LimitType::Patrons>;
using TimeLimit = LimitOf<float, Constants::LimitType::Time>;

} // namespace

Ref<LevelLimit> LevelLimit::LimitForType(Constants::LimitType limitType, int limitValue) {
    switch (limitType) {
    case Constants::LimitType::Patrons:
        return New<PatronLimit>(limitValue);
    case Constants::LimitType::Time:
        return New<TimeLimit>(limitValue);
    }
    throw OutOfRangeError(Format("{0} is out of range for {1}.", static_cast<int>(limitType), "limitType"));
}

} // namespace Quill::FW2
