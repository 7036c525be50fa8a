#pragma once

#include "FW2/Core/Level/Perks/PerkEffectAttacher.h"
#include "FW2/Core/Mechanics/IPatience.h"

namespace Quill::FW2 {

/// A spell of faster walking; it spans its time and changes nothing yet.
class MovementSpeedPerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<MovementSpeedPerkEffect>& type);

    float MovementSpeedFactor() const { return _movementSpeedFactor; }
    float EffectDuration() const { return _effectDuration; }

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    Routine EffectRoutine() override;

private:
    float _movementSpeedFactor = 1.5f;
    float _effectDuration = 5.0f;
    float _originalMovementSpeedFactor = 1.0f;
};

/// A spell of slower or faster patience; it spans its time and changes nothing yet.
class PatienceDepletionPerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<PatienceDepletionPerkEffect>& type);

    float DepletionFactor() const { return _depletionFactor; }
    float EffectDuration() const { return _effectDuration; }

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    void OnAttach(const Handle<IPatron>& patron) override;
    Routine EffectRoutine() override;

private:
    float _depletionFactor = 1.0f;
    float _effectDuration = 5.0f;
    Handle<IPatience> _patience;
    float _originalDepletionFactor = 1.0f;
};

/// Gives the patron back patience once.
class PatienceRestorePerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<PatienceRestorePerkEffect>& type);

    float RestoreAmount() const { return _restoreAmount; }

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    void OnAttach(const Handle<IPatron>& patron) override;
    Routine EffectRoutine() override;

private:
    float _restoreAmount = 5.0f;
    Handle<IPatience> _patience;
};

} // namespace Quill::FW2
