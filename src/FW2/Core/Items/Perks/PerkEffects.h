#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Items/Abilities/IAbility.h"
#include "FW2/Core/Level/IPatience.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// An effect that a perk copies onto its patron and runs there.
class BasePatronPerkEffect : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BasePatronPerkEffect>& type);

    Handle<PatronBehaviour> OwningPatron() const { return _owningPatron; }

    virtual void Initialize(const Handle<IAbility>& ability) = 0;
    /// Takes the patron when it is one of the game's.
    virtual void OnAttach(const Handle<IPatron>& patron);
    virtual Routine EffectRoutine() = 0;

private:
    Handle<PatronBehaviour> _owningPatron;
};

/// Copies its effects onto a patron and starts them: through a pulse applicator where the copy has one, else as a
/// routine of its own, which ends with it.
class PerkEffectAttacher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PerkEffectAttacher>& type);

    void AttachEffectsToOwningPatron(const Handle<IAbility>& ability);
    /// Attaches to no one.
    void AttachEffectsToExistingPatrons(const Handle<IAbility>& ability);
    void AttachEffects(const Handle<IPatron>& patron);

private:
    std::vector<Handle<BasePatronPerkEffect>> _effects;
};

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

/// Coins for the player from the patron's counter; it changes nothing yet.
class PlayerCoinPerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<PlayerCoinPerkEffect>& type);

    int CoinAmount() const { return _coinAmount; }

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    void OnAttach(const Handle<IPatron>& patron) override;
    Routine EffectRoutine() override;

private:
    void OnDisable() override { ForgetPayment(); }
    void OnDestroy() override { ForgetPayment(); }
    void ForgetPayment();

    int _coinAmount = 50;
    Handle<PaymentHandler> _paymentHandler;
    std::optional<Subscription> _onPaid;
};

/// By a chance, keeps the patron back as it leaves, to order again; then it goes.
class ReOrderPerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<ReOrderPerkEffect>& type);

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    void OnAttach(const Handle<IPatron>& patron) override;
    Routine EffectRoutine() override;

    /// The exit hook that it puts on its patron when the draw falls below its chance.
    bool TakeOverExit(const Action<>& exit);

private:
    void OnDisable() override { ForgetPayment(); }
    void OnDestroy() override { ForgetPayment(); }
    void ForgetPayment();

    float _percentChance = 0.5f;
    float _bonusMultiplier = 1.25f;
    Handle<PaymentHandler> _paymentHandler;
    std::optional<Subscription> _onPaid;
};

/// The chance of a patron of a rarity coming along; it changes nothing yet.
class PatronSpawnPerkEffect final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronSpawnPerkEffect>& type);

    void ApplyEffect() {}

private:
    void OnFirstFrame() override {}

    float _percentChance = 0.5f;
    Constants::PatronRarity _rarity = Constants::PatronRarity::Rare;
};

/// Gives its patron tokens in the player's records.
class PatronTokenPerkEffect final : public BaseBehaviour {
public:
    static constexpr const char* RESOURCE_TOKEN = "token";

    static void Describe(TypeBuilder<PatronTokenPerkEffect>& type);

    void SetPatron(const Handle<IPatron>& patron) { _patron = patron; }
    void ApplyEffect();

private:
    int _tokenAmount = 10;
    Handle<IPatron> _patron;
};

/// Raises its apply event at an interval, a number of times or for a time, and then its unapply event once.
class PulseEffectApplicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PulseEffectApplicator>& type);

    void Initialize(const Handle<IAbility>& /*ability*/) {}
    void InvokeApplyEffects() { _applyEffects.Raise(); }
    void InvokeUnapplyEffects() { _unapplyEffects.Raise(); }
    /// Once: an applicator that has pulsed does not start again.
    void ActivateApplicator();
    /// Cuts the pulses short, and unapplies.
    void DeactivateApplicator();

private:
    Routine PulseRoutine();

    bool _useMaxPulseCount = false;
    float _maxDuration = 5.0f;
    int _maxPulseCount = 1;
    float _pulseInterval = 1.0f;
    Event<> _applyEffects;
    Event<> _unapplyEffects;
    std::optional<RoutineHandle> _pulseRoutine;
};

} // namespace Quill::FW2
