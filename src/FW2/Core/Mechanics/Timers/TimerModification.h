#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Core/Mechanics/Modifications/StackableModification.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

/// The bases of what can be put on a timer. A modification does nothing to a timer of the wrong kind.
namespace Quill::FW2 {

/// A timer modification whose priority and stacking come from content.
class StackableTimerModification : public StackableModification<ITimerModification> {};

/// Adds its values to a timer, and on removal subtracts them as they are then: set them before it is applied.
class ReversibleTimerModification : public StackableTimerModification {
public:
    static void Describe(TypeBuilder<ReversibleTimerModification>& type);

    float ModValue() const { return _modValue; }
    void SetModValue(float value) { _modValue = value; }

    void OnAddedTo(const Handle<IModdableTimer>& owner) final { AddTo(owner, 1.0f); }
    void OnRemovedFrom(const Handle<IModdableTimer>& owner) final { AddTo(owner, -1.0f); }

private:
    /// Adds its values, times `sign`.
    virtual void AddTo(const Handle<IModdableTimer>& timer, float sign) const = 0;

    float _modValue = 0.0f;
};

/// Adds to all three terms of one of a timer's numbers.
class StackableTimerAttributeModification : public ReversibleTimerModification {
public:
    static void Describe(TypeBuilder<StackableTimerAttributeModification>& type);

    float BaseMultValue() const { return _baseMultValue; }
    void SetBaseMultValue(float value) { _baseMultValue = value; }
    float MultValue() const { return _multValue; }
    void SetMultValue(float value) { _multValue = value; }

private:
    float _baseMultValue = 0.0f;
    float _multValue = 0.0f;
};

/// Acts once as it is added, and is not taken back.
class OneOffTimerModification : public StackableTimerModification {
public:
    enum class TimeModificationType { Additive, Multiplicative };

    static void Describe(TypeBuilder<OneOffTimerModification>& type);

    float ModValue() const { return _modValue; }
    void SetModValue(float value) { _modValue = value; }
    TimeModificationType ModType() const { return _modType; }
    void SetModType(TimeModificationType modType) { _modType = modType; }

    void OnRemovedFrom(const Handle<IModdableTimer>& /*owner*/) override {}

private:
    float _modValue = 0.0f;
    TimeModificationType _modType = TimeModificationType::Additive;
};

QUILL_ENUM(OneOffTimerModification::TimeModificationType, Additive, Multiplicative);

/// Makes a timer skip: to its value, by its value, or, if that is a factor, to so many times where it stands.
class SkipTimerModification : public OneOffTimerModification {
public:
    enum class TimeSkipType { Absolute, Relative };

    static void Describe(TypeBuilder<SkipTimerModification>& type);

    TimeSkipType SkipType() const { return _skipType; }
    void SetSkipType(TimeSkipType skipType) { _skipType = skipType; }

protected:
    /// Where a quantity that stands at `current` is to land.
    float Destination(float current) const;

private:
    TimeSkipType _skipType = TimeSkipType::Absolute;
};

QUILL_ENUM(SkipTimerModification::TimeSkipType, Absolute, Relative);

} // namespace Quill::FW2
