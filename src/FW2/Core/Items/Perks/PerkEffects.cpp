/*
 * Attaches perk effects to patrons and runs them. An attacher copies each listed effect's object
 * under the patron, calls OnAttach so that the copy can store what it needs from that patron, and
 * only then starts either the copy's pulse applicator or its effect routine. The applicator
 * changes nothing itself: it raises apply and unapply events on a timer. The token effect stands
 * outside this path and changes the patron's saved tokens when ApplyEffect is called.
 */
#include "FW2/Core/Items/Perks/PerkEffects.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Text/Format.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Items/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(BasePatronPerkEffect, BaseBehaviour);
QUILL_REGISTER(PerkEffectAttacher, BaseBehaviour);
QUILL_REGISTER(MovementSpeedPerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(PatienceDepletionPerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(PatienceRestorePerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(PlayerCoinPerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(ReOrderPerkEffect, BasePatronPerkEffect);
// This one and the token effect derive straight from BaseBehaviour, so an attacher's list, which
// holds BasePatronPerkEffect handles, cannot carry them. They offer an ApplyEffect method instead.
QUILL_REGISTER(PatronSpawnPerkEffect, BaseBehaviour);
QUILL_REGISTER(PatronTokenPerkEffect, BaseBehaviour);
QUILL_REGISTER(PulseEffectApplicator, BaseBehaviour);

namespace {

/// The counter of the patron's slot, when the slot is one of the game's.
Handle<PaymentHandler> PaymentHandlerOf(const Handle<PatronBehaviour>& patron) {
    // A null patron and a slot of another class both end as a null handle, so callers have to
    // expect one.
    const Handle<VisitorSlotBehaviour> slot = patron ? patron->Slot().As<VisitorSlotBehaviour>() : nullptr;
    return slot ? slot->PaymentHandler() : nullptr;
}

} // namespace

void BasePatronPerkEffect::Describe(TypeBuilder<BasePatronPerkEffect>& /*type*/) {}

void BasePatronPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    // A patron of another class leaves the owner unset on a new copy, which is why
    // ReOrderPerkEffect tests OwningPatron() before using it.
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        _owningPatron = behaviour;
    }
}

void PerkEffectAttacher::Describe(TypeBuilder<PerkEffectAttacher>& type) {
    type.Field<&PerkEffectAttacher::_effects>("effects")
        .Method<&PerkEffectAttacher::AttachEffectsToOwningPatron>("AttachEffectsToOwningPatron")
        .Method<&PerkEffectAttacher::AttachEffectsToExistingPatrons>("AttachEffectsToExistingPatrons")
        .Method<&PerkEffectAttacher::AttachEffects>("AttachEffects");
}

void PerkEffectAttacher::AttachEffectsToOwningPatron(const Handle<IAbility>& ability) {
    // An ability whose user is not a patron attaches nothing, and neither does a null ability.
    if (const Handle<IPatron> patron = ability ? ability->AbilityUser().As<IPatron>() : nullptr) {
        AttachEffects(patron);
    }
}

void PerkEffectAttacher::AttachEffectsToExistingPatrons(const Handle<IAbility>& /*ability*/) {}

void PerkEffectAttacher::AttachEffects(const Handle<IPatron>& patron) {
    const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>();
    if (!behaviour) {
        return;
    }
    // Walks a copy of the list, so that a change to _effects while objects are created and
    // attached cannot upset the loop.
    for (const Handle<BasePatronPerkEffect>& effect : std::vector(_effects)) {
        if (!effect) {
            continue;
        }
        // The effect's whole object is copied, not just the component, so an applicator beside it
        // comes along. The listed effect itself stays untouched and can serve many patrons.
        const Handle<SceneObject> copy = Instantiate(effect->GetObject(), {.parent = behaviour->GetObject()});
        const Handle<BasePatronPerkEffect> attached = copy->GetComponent<BasePatronPerkEffect>();
        if (!attached) {
            continue;
        }
        // Has to come before either start below, because the effect routines use the patron,
        // patience or handler stored here.
        attached->OnAttach(patron);
        // An effect with an applicator is driven by its pulses, and its EffectRoutine is not
        // started here. The others have their routine started on this attacher, not on the copy.
        if (const Handle<PulseEffectApplicator> pulses = copy->GetComponent<PulseEffectApplicator>()) {
            pulses->ActivateApplicator();
        } else {
            StartRoutine(attached->EffectRoutine());
        }
    }
}

void MovementSpeedPerkEffect::Describe(TypeBuilder<MovementSpeedPerkEffect>& type) {
    type.Field<&MovementSpeedPerkEffect::_movementSpeedFactor>("movementSpeedFactor")
        .Field<&MovementSpeedPerkEffect::_effectDuration>("effectDuration");
}

Routine MovementSpeedPerkEffect::EffectRoutine() {
    _originalMovementSpeedFactor = 1.0f;
    co_await WaitSeconds(_effectDuration);
}

void PatienceDepletionPerkEffect::Describe(TypeBuilder<PatienceDepletionPerkEffect>& type) {
    type.Field<&PatienceDepletionPerkEffect::_depletionFactor>("depletionFactor")
        .Field<&PatienceDepletionPerkEffect::_effectDuration>("effectDuration");
}

void PatienceDepletionPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    _patience = patron ? patron->Patience() : nullptr;
}

Routine PatienceDepletionPerkEffect::EffectRoutine() {
    _originalDepletionFactor = 1.0f;
    co_await WaitSeconds(_effectDuration);
}

void PatienceRestorePerkEffect::Describe(TypeBuilder<PatienceRestorePerkEffect>& type) {
    type.Field<&PatienceRestorePerkEffect::_restoreAmount>("restoreAmount");
}

void PatienceRestorePerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    // Kept as the interface; EffectRoutine narrows it to PatienceBehaviour and skips a patience of
    // another class.
    _patience = patron ? patron->Patience() : nullptr;
}

/// The restoration carries no amount, so it gives nothing back yet.
Routine PatienceRestorePerkEffect::EffectRoutine() {
    if (const Handle<PatienceBehaviour> patience = _patience.As<PatienceBehaviour>()) {
        patience->RestorePatience(*New<PatienceRestoration>());
    }
    // The work is done by now; this wait is what makes the body a coroutine.
    co_await NextFrame();
}

void PlayerCoinPerkEffect::Describe(TypeBuilder<PlayerCoinPerkEffect>& type) {
    type.Field<&PlayerCoinPerkEffect::_coinAmount>("coinAmount");
}

void PlayerCoinPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    _paymentHandler = PaymentHandlerOf(patron.As<PatronBehaviour>());
}

Routine PlayerCoinPerkEffect::EffectRoutine() {
    co_await NextFrame();
}

void PlayerCoinPerkEffect::ForgetPayment() {
    // The holder is emptied after disposal, so a second call does nothing.
    if (_onPaid) {
        _onPaid->Dispose();
        _onPaid.reset();
    }
}

void ReOrderPerkEffect::Describe(TypeBuilder<ReOrderPerkEffect>& type) {
    type.Field<&ReOrderPerkEffect::_percentChance>("percentChance")
        .Field<&ReOrderPerkEffect::_bonusMultiplier>("bonusMultiplier");
}

void ReOrderPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    // Reads the owner that the base call has just stored, so the base call must stay first.
    _paymentHandler = PaymentHandlerOf(OwningPatron());
}

Routine ReOrderPerkEffect::EffectRoutine() {
    const float draw = static_cast<float>(Random::Shared().NextDouble());
    Log::Info(Format("reorder conditional: {0} < {1}", draw, _percentChance));
    // The chance is compared as a fraction, not as a number out of 100: at 0.25 a draw of 0.1
    // passes, while 0.25 itself does not.
    if (draw < _percentChance && OwningPatron()) {
        // Gone before its patron leaves, it lets the patron go by itself.
        OwningPatron()->SetExitDelegate(
            [effect = Handle<ReOrderPerkEffect>(this)](Action<> exit) { return effect && effect->TakeOverExit(exit); });
    }
    co_await NextFrame();
}

/// The patron still leaves: keeping it would hold its slot and the level's end for good.
bool ReOrderPerkEffect::TakeOverExit(const Action<>& exit) {
    Log::Info("REORDER TRIGGERED");
    // An empty action is skipped, and the exit still counts as taken over.
    if (exit) {
        exit();
    }
    return true;
}

void ReOrderPerkEffect::ForgetPayment() {
    if (_onPaid) {
        _onPaid->Dispose();
        _onPaid.reset();
    }
}

void PatronSpawnPerkEffect::Describe(TypeBuilder<PatronSpawnPerkEffect>& type) {
    type.Field<&PatronSpawnPerkEffect::_percentChance>("percentChance")
        .Field<&PatronSpawnPerkEffect::_rarity>("rarity")
        .Method<&PatronSpawnPerkEffect::ApplyEffect>("ApplyEffect");
}

void PatronTokenPerkEffect::Describe(TypeBuilder<PatronTokenPerkEffect>& type) {
    type.Field<&PatronTokenPerkEffect::_tokenAmount>("tokenAmount")
        .Method<&PatronTokenPerkEffect::ApplyEffect>("ApplyEffect");
}

void PatronTokenPerkEffect::ApplyEffect() {
    const Ref<IPatronConfigBridge> config = _patron ? _patron->Config() : nullptr;
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<IPatronSaveData> patronData;
    // Tested from left to right: the key needs a config and the inventory needs save data. The
    // last test also fills patronData, so past this point the patron has a saved entry.
    if (!config || !playerData || !playerData->Inventory()->TryGetPatron(config->Key(), patronData)) {
        return;
    }
    const Ref<IResourceCatalog> resources = config->Resources();
    Ref<IResourceDefinition> resource;
    if (!resources || !resources->TryGetResource(RESOURCE_TOKEN, resource)) {
        return;
    }
    // A resource found under that key but of another class changes no tokens.
    if (const Ref<PatronTokenDefinition> token = resource.As<PatronTokenDefinition>()) {
        patronData->ModifyCurrentTokens(token, _tokenAmount);
    }
}

void PulseEffectApplicator::Describe(TypeBuilder<PulseEffectApplicator>& type) {
    type.Field<&PulseEffectApplicator::_useMaxPulseCount>("useMaxPulseCount")
        .Field<&PulseEffectApplicator::_maxDuration>("maxDuration")
        .Field<&PulseEffectApplicator::_maxPulseCount>("maxPulseCount")
        .Field<&PulseEffectApplicator::_pulseInterval>("pulseInterval")
        .Field<&PulseEffectApplicator::_applyEffects>("applyEffects")
        .Field<&PulseEffectApplicator::_unapplyEffects>("unapplyEffects")
        .Method<&PulseEffectApplicator::InvokeApplyEffects>("InvokeApplyEffects")
        .Method<&PulseEffectApplicator::InvokeUnapplyEffects>("InvokeUnapplyEffects")
        .Method<&PulseEffectApplicator::ActivateApplicator>("ActivateApplicator")
        .Method<&PulseEffectApplicator::DeactivateApplicator>("DeactivateApplicator");
}

void PulseEffectApplicator::ActivateApplicator() {
    // While a routine is held, further calls are ignored; a second one would raise the same events
    // on its own timer.
    if (!_pulseRoutine) {
        _pulseRoutine = StartRoutine(PulseRoutine());
    }
}

void PulseEffectApplicator::DeactivateApplicator() {
    if (_pulseRoutine) {
        _pulseRoutine->Stop();
        _pulseRoutine.reset();
    }
    // A stopped routine does not reach its own unapply, so it is raised here. This happens even
    // when no routine was held, so listeners have to bear an unapply without an apply before it.
    _unapplyEffects.Raise();
}

// Pulses either a set number of times or for a set duration. In both forms the first pulse comes
// without a wait, and a single unapply follows the full interval of the last pulse.
Routine PulseEffectApplicator::PulseRoutine() {
    if (_useMaxPulseCount) {
        for (int pulse = 0;; ++pulse) {
            // With a maximum of 3, pulses 0, 1 and 2 apply, and the test at 3 unapplies. A maximum
            // of 0 unapplies without applying once.
            if (pulse >= _maxPulseCount) {
                _unapplyEffects.Raise();
                // Leaves the whole routine, so the timed loop below runs only when pulses are not
                // counted.
                co_return;
            }
            _applyEffects.Raise();
            co_await WaitSeconds(_pulseInterval);
        }
    }
    // Time is added up in whole intervals, not measured. With an interval of 2 and a maximum of 5,
    // pulses come at 0, 2 and 4, and the unapply at 6.
    for (float elapsed = 0.0f;; elapsed += _pulseInterval) {
        if (elapsed >= _maxDuration) {
            _unapplyEffects.Raise();
            co_return;
        }
        _applyEffects.Raise();
        co_await WaitSeconds(_pulseInterval);
    }
}

} // namespace Quill::FW2
