#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <limits>

namespace Quill::FW2 {

/// A number that abilities, perks and mutators change for a while: (base x base multiplier + modifier) x multiplier.
///
/// Start from `Default()` or `One()`: a default-constructed one is all zeros, its multipliers too. In content it is a
/// plain number, which is `Default()` with that base, or an object of its fields.
template <class T>
class Moddable {
public:
    static void Describe(TypeBuilder<Moddable>& type);

    static Moddable Default();
    static Moddable One();

    /// Not clamped: the bounds act only when something is set.
    T Value() const;
    /// Clamps, then works the base out backwards so that the modifiers stay in force.
    void SetValue(T value);

    T BaseValue() const { return _baseValue; }
    /// Clamps to the bases that keep the value in bounds, as of the last change of a multiplier or bound.
    void SetBaseValue(T baseValue);

    T ModValue() const { return _modValue; }
    void SetModValue(T modValue) { _modValue = modValue; }

    T BaseMultValue() const;
    void SetBaseMultValue(T multiplier);
    T MultValue() const;
    void SetMultValue(T multiplier);

    // Each adds to one part and says whether it did: zero changes nothing, so that a modification without that value
    // leaves it alone.
    bool AddToModValue(T amount);
    bool AddToBaseMultValue(T amount);
    bool AddToMultValue(T amount);

    bool HasMinValue() const { return _hasMinValue; }
    bool HasMaxValue() const { return _hasMaxValue; }
    T MinValue() const { return _hasMinValue ? _minValue : Lowest; }
    T MaxValue() const { return _hasMaxValue ? _maxValue : Highest; }
    /// A new bound pulls the value inside at once. For integers, crossed bounds throw `ArgumentError`.
    void SetMinValue(T minValue);
    void SetMaxValue(T maxValue);
    void RemoveMinValue();
    void RemoveMaxValue();
    void RemoveBounds();

private:
    static constexpr T Lowest = std::numeric_limits<T>::lowest();
    static constexpr T Highest = std::numeric_limits<T>::max();

    static Json ExpandNumber(const Json& written);
    void MarkInvertsStale() { _hasInverts = false; }
    /// Works the clamps out anew and holds the value to them.
    void ClampAgain();
    void RefreshInverts();
    T BaseFor(T value) const;

    T _baseValue = 0;
    T _modValue = 0;
    float _baseMultValue = 0.0f;
    float _multValue = 0.0f;
    T _minValue = 0;
    T _maxValue = 0;
    bool _hasMinValue = false;
    bool _hasMaxValue = false;

    // Timers set their value every frame, so the divisions are kept.
    bool _hasInverts = false;
    bool _hasBaseClamps = false;
    float _invertBaseMultValue = 0.0f;
    float _invertMultValue = 0.0f;
    T _baseMinValue = 0;
    T _baseMaxValue = 0;
};

template <class T>
bool Moddable<T>::AddToModValue(T amount) {
    if (amount == 0) {
        return false;
    }
    SetModValue(ModValue() + amount);
    return true;
}

template <class T>
bool Moddable<T>::AddToBaseMultValue(T amount) {
    if (amount == 0) {
        return false;
    }
    SetBaseMultValue(BaseMultValue() + amount);
    return true;
}

template <class T>
bool Moddable<T>::AddToMultValue(T amount) {
    if (amount == 0) {
        return false;
    }
    SetMultValue(MultValue() + amount);
    return true;
}

extern template class Moddable<float>;
extern template class Moddable<int>;

using ModdableFloat = Moddable<float>;
/// Its multipliers are whole numbers, and its value wraps on overflow.
using ModdableInt = Moddable<int>;

template <class T>
using IModdableValue = Moddable<T>;

} // namespace Quill::FW2
