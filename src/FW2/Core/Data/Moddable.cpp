/*
 * Computes a number from its base, modifier and multipliers, and inverts that formula so that
 * setting the value changes only the base. The inverses and the base clamps are cached. A new
 * multiplier marks the inverses stale, refreshing them drops the clamps, and a new bound drops the
 * clamps directly. `RefreshInverts` must therefore run before `BaseFor`.
 */
#include "FW2/Core/Data/Moddable.h"

#include "Engine/Core/Numeric.h"

#include <cstdint>

namespace Quill::FW2 {

namespace {

/// For integers it saturates: an unset bound is 2^31 as a float, which no `int` holds.
template <class T>
T ToModdedType(float value) {
    if constexpr (std::is_integral_v<T>) {
        return TruncateToInt(value);
    } else {
        return value;
    }
}

} // namespace

template <class T>
void Moddable<T>::Describe(TypeBuilder<Moddable>& type) {
    // Loading fills the multipliers without their setters, so the `AfterLoad` hook marks the
    // cached inverses stale.
    type.template Field<&Moddable::_baseValue>("baseValue")
        .template Field<&Moddable::_modValue>("modValue")
        .template Field<&Moddable::_baseMultValue>("baseMultValue")
        .template Field<&Moddable::_multValue>("multValue")
        .template Field<&Moddable::_minValue>("minValue")
        .template Field<&Moddable::_maxValue>("maxValue")
        .template Field<&Moddable::_hasMinValue>("hasMinValue")
        .template Field<&Moddable::_hasMaxValue>("hasMaxValue")
        .template AfterLoad<&Moddable::MarkInvertsStale>()
        .Shorthand(&ExpandNumber);
}

template <class T>
Json Moddable<T>::ExpandNumber(const Json& written) {
    if (!written.IsNumber()) {
        return written;
    }
    // A bare 5 gets multipliers of 1 and so has the value 5; with the zeros of a
    // default-constructed number it would be 0. The bound flags are left out, so neither bound
    // counts as set.
    return Json::MakeObject({
        {"baseValue", written},
        {"baseMultValue", 1},
        {"multValue", 1},
        {"minValue", Lowest},
        {"maxValue", Highest},
    });
}

template <class T>
Moddable<T> Moddable<T>::Default() {
    Moddable number;
    number._baseMultValue = 1.0f;
    number._multValue = 1.0f;
    // Comes after the multipliers, because the inverses are worked out from them.
    number.RefreshInverts();
    number.RemoveBounds();
    return number;
}

template <class T>
Moddable<T> Moddable<T>::One() {
    Moddable number = Default();
    number._baseValue = 1;
    return number;
}

template <class T>
T Moddable<T>::Value() const {
    if constexpr (std::is_integral_v<T>) {
        // Signed overflow is undefined in C++, so the sum is done unsigned, where it wraps:
        // 2147483647 plus a modifier of 1 gives -2147483648. The multipliers are truncated first,
        // so 1.5 counts as 1.
        const auto wrapping = [](int value) { return static_cast<uint32_t>(value); };
        const uint32_t modded = wrapping(_baseValue) * wrapping(BaseMultValue()) + wrapping(_modValue);
        return static_cast<int>(modded * wrapping(MultValue()));
    } else {
        return (_modValue + _baseValue * _baseMultValue) * _multValue;
    }
}

template <class T>
void Moddable<T>::SetValue(T value) {
    RefreshInverts();
    // With modifier 2, base multiplier 1 and multiplier 2, setting 30 stores the base 30 / 2 - 2 =
    // 13. An integer base is truncated: with no modifier, setting 7 stores 3, and the value reads
    // 6.
    _baseValue = BaseFor(Clamp(value, MinValue(), MaxValue()));
}

template <class T>
void Moddable<T>::SetBaseValue(T baseValue) {
    // Must precede the test below, since refreshing drops clamps that came from an old multiplier.
    RefreshInverts();
    if (!_hasBaseClamps) {
        // An all-zero float gets NaN for both, which clamps nothing.
        _baseMinValue = BaseFor(_minValue);
        _baseMaxValue = BaseFor(_maxValue);
        _hasBaseClamps = true;
    }
    // With maximum 100, modifier 20, base multiplier 1 and multiplier 2, the highest base is 100 /
    // 2 - 20 = 30.
    _baseValue = Clamp(baseValue, _baseMinValue, _baseMaxValue);
}

template <class T>
T Moddable<T>::BaseMultValue() const {
    return ToModdedType<T>(_baseMultValue);
}

template <class T>
void Moddable<T>::SetBaseMultValue(T multiplier) {
    _baseMultValue = static_cast<float>(multiplier);
    MarkInvertsStale();
}

template <class T>
T Moddable<T>::MultValue() const {
    return ToModdedType<T>(_multValue);
}

template <class T>
void Moddable<T>::SetMultValue(T multiplier) {
    _multValue = static_cast<float>(multiplier);
    MarkInvertsStale();
}

template <class T>
void Moddable<T>::SetMinValue(T minValue) {
    _minValue = minValue;
    // The flag must be set before `ClampAgain`, because `MinValue` ignores the bound without it.
    _hasMinValue = true;
    ClampAgain();
}

template <class T>
void Moddable<T>::SetMaxValue(T maxValue) {
    _maxValue = maxValue;
    _hasMaxValue = true;
    ClampAgain();
}

template <class T>
void Moddable<T>::ClampAgain() {
    _hasBaseClamps = false;
    // Setting the current value again is what clamps it: 120 under a new maximum of 100 becomes
    // 100.
    SetValue(Value());
}

template <class T>
void Moddable<T>::RemoveMinValue() {
    // The field is widened as well as the flag cleared, because `SetBaseValue` reads the field
    // without asking the flag.
    _minValue = Lowest;
    _hasMinValue = false;
    _hasBaseClamps = false;
}

template <class T>
void Moddable<T>::RemoveMaxValue() {
    _maxValue = Highest;
    _hasMaxValue = false;
    _hasBaseClamps = false;
}

template <class T>
void Moddable<T>::RemoveBounds() {
    RemoveMinValue();
    RemoveMaxValue();
}

template <class T>
void Moddable<T>::RefreshInverts() {
    if (_hasInverts) {
        return;
    }
    // Uses the accessors, so an integer's multiplier of 2.7 is inverted as 2, just as `Value`
    // applies it.
    _invertBaseMultValue = 1.0f / static_cast<float>(BaseMultValue());
    _invertMultValue = 1.0f / static_cast<float>(MultValue());
    _hasInverts = true;
    _hasBaseClamps = false;
}

template <class T>
T Moddable<T>::BaseFor(T value) const {
    // Undoes `Value` from the outside in: multiplier, then modifier, then base multiplier.
    const float unmultiplied = static_cast<float>(value) * _invertMultValue;
    return ToModdedType<T>((unmultiplied - static_cast<float>(_modValue)) * _invertBaseMultValue);
}

// The member definitions above are visible only here, so another number type needs its own line
// here and an `extern` one in the header.
template class Moddable<float>;
template class Moddable<int>;

} // namespace Quill::FW2
