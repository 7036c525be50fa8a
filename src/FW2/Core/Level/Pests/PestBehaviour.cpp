/*
 * Moves a pest through its phases and keeps its queue, slot and listeners in step with them.
 * Initialize needs a config, from which it takes the base speed. Being queued, given a slot,
 * eliminated or let escape updates the pest's place and goes through SetPhase, which raises the
 * phase event and, once the level has ended, applies the level-end rule. Entering, being pestered,
 * elimination and escape are also published to the game session, with the definition looked up by
 * key in the pest catalog. The invoker at the end passes content's requests on to a pest, at once
 * or a frame later.
 */
#include "FW2/Core/Level/Pests/PestBehaviour.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestIdentifier, DataConfigWrapper<PestConfig>);
QUILL_REGISTER(PestBehaviour, DataBehaviour<IPestDefinitionBridge, IPestConfigBridge, PestIdentifier, PestView>);
QUILL_REGISTER(PestInvoker, BaseBehaviour);

void PestIdentifier::Describe(TypeBuilder<PestIdentifier>& /*type*/) {}

std::string PestIdentifier::PestKey() const {
    const Ref<PestConfig> config = Config();
    return config ? config->Key() : "";
}

// A failed lookup needs no branch of its own: the definition starts out null and is returned as it
// stands.
Ref<IPestDefinitionBridge> PestIdentifier::FetchDefinition() const {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig)) {
        return nullptr;
    }
    Ref<PestDefinition> definition;
    gameConfig->Content()->Pests()->TryGetPest(PestKey(), definition);
    return definition;
}

// SetPhaseNumber is registered as "SetPhase", so a caller by name passes a plain int and gets its
// range check, while the force flag stays within C++.
void PestBehaviour::Describe(TypeBuilder<PestBehaviour>& type) {
    type.Base<ModifiableMixIn>()
        .Base<AbilityUserMixIn>()
        .Field<&PestBehaviour::_viewRoot>("viewRoot")
        .Field<&PestBehaviour::_effectRoot>("effectRoot")
        .Field<&PestBehaviour::_onInitialized>("onInitialized")
        .Field<&PestBehaviour::_onInstantiateView>("onInstantiateView")
        .Field<&PestBehaviour::_onViewAssigned>("onViewAssigned")
        .Field<&PestBehaviour::_onPhaseChanged>("onPhaseChanged")
        .Field<&PestBehaviour::_onMovementSpeedModified>("onMovementSpeedModified")
        .Method<&PestBehaviour::InstantiateEffects>("InstantiateEffects")
        .Method<&PestBehaviour::InstantiateView>("InstantiateView")
        .Method<&PestBehaviour::AssignView>("AssignView")
        .Method<&PestBehaviour::SetInvulnerable>("SetInvulnerable")
        .Method<&PestBehaviour::SetVulnerable>("SetVulnerable")
        .Method<&PestBehaviour::SetPhaseNumber>("SetPhase")
        .Method<&PestBehaviour::OnPestered>("OnPestered")
        .Method<&PestBehaviour::Destroy>("Destroy")
        .Method<&PestBehaviour::OnExit>("OnExit");
}

Ref<IPestConfigBridge> PestBehaviour::Config() const {
    return DataBehaviour::Config();
}

void PestBehaviour::SetConfig(const Ref<IPestConfigBridge>& config) {
    _identifier.SetConfig(config);
    // What was read through the old config no longer holds.
    _config = nullptr;
    _definition = nullptr;
}

Handle<IVisitorSlot> PestBehaviour::Slot() const {
    return _slot;
}

Handle<IVisitorQueue> PestBehaviour::Queue() const {
    return _queue;
}

// Stores the context first, because listeners of the event raised at the end may already ask for
// the session or the preferred places.
void PestBehaviour::Initialize(const Ref<IPestInitializationContext>& context) {
    _levelSession = context->LevelSession();
    _preferredQueue = context->PreferredQueue();
    _preferredSlot = context->PreferredSlot();
    Initialize();
}

// Dereferences the config unchecked, so one has to be set by now. Speed and flag are written
// before the event, so that its listeners find the pest ready.
void PestBehaviour::Initialize() {
    _movementSpeed.SetBaseValue(Config()->MovementSpeed());
    _isInitialized = true;
    _onInitialized.Raise(this);
}

const TagList& PestBehaviour::Tags() const {
    return Config()->Tags();
}

bool PestBehaviour::IsUnbound() const {
    return Config()->SlotType() == Constants::VisitorSlotType::Unbound;
}

Curve PestBehaviour::MovementCurve() const {
    return Config()->MovementCurve();
}

// Listeners hear of it only when the speed reports true for the added value; the multiplier below
// follows the same rule.
void PestBehaviour::AddMovementSpeedModifier(float modValue) {
    if (_movementSpeed.AddToModValue(modValue)) {
        _onMovementSpeedModified.Raise(this);
    }
}

void PestBehaviour::AddMovementSpeedMultiplier(float modValue) {
    if (_movementSpeed.AddToMultValue(modValue)) {
        _onMovementSpeedModified.Raise(this);
    }
}

void PestBehaviour::InstantiateEffects() {
    for (const Ref<IPestEffectDefinition>& effect : Config()->Effects()) {
        InstantiateAbility(effect->Config());
    }
}

// Goes by the abilities held, not by the requests made: a null config is skipped without using up
// the single place, so after a null first entry the second effect can still be taken.
void PestBehaviour::InstantiateAbility(const Ref<PestEffectConfig>& config) {
    if (!config || !Abilities().empty()) {
        return;
    }
    AbilityUserMixIn::InstantiateAbility(config);
}

void PestBehaviour::InstantiateView() {
    if (View()) {
        return;
    }
    const Ref<PestConfig> config = Config();
    const Ref<PestConfig::SkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
    AssetReference view;
    // Ends quietly when the config, its default skin or the skin's view asset is missing; content
    // is then asked for nothing.
    if (!skin || !skin->TryGetAssetForType(Constants::PestAssetType::View, view)) {
        return;
    }
    _onInstantiateView.Raise(AssetReference(view.Id()));
}

void PestBehaviour::AssignView(const Handle<PestView>& view) {
    SetView(view);
    _onViewAssigned.Raise(this);
}

// The phase is stored before the event, so listeners read the new one. The level-end rule runs
// after them and reads the stored phase, so if a listener has changed the phase again, the rule
// follows the newer value.
void PestBehaviour::SetPhase(Constants::PestPhase phase, bool force) {
    if (phase == _phase && !force) {
        return;
    }
    _phase = phase;
    _onPhaseChanged.Raise(this);
    if (_levelEnded) {
        ApplyLevelEndRule();
    }
}

void PestBehaviour::SetPhaseNumber(int phase) {
    const auto value = static_cast<Constants::PestPhase>(phase);
    // The cast lets numbers through that match no phase, so the value is compared with the
    // declared ones before it can reach the stored phase.
    if (!Contains(EnumValues<Constants::PestPhase>(), value)) {
        throw OutOfRangeError(Format("{0} is not a pest phase.", phase));
    }
    SetPhase(value);
}

void PestBehaviour::OnQueued(const Handle<IVisitorQueue>& queue) {
    const Handle<VisitorQueueBehaviour> gameQueue = queue.As<VisitorQueueBehaviour>();
    if (!gameQueue) {
        throw InvalidOperationError("Unhandled visitor queue type.");
    }
    // Has to come before the slot is cleared, since it tells the slot that is still stored here.
    LeaveSlot();
    _queue = gameQueue;
    _slot = nullptr;
    // Forced, because a new pest already starts in the Queued phase: without it, its first
    // queueing would raise no phase event.
    SetPhase(Constants::PestPhase::Queued, true);
}

void PestBehaviour::OnAssignedToSlot(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> gameSlot = slot.As<VisitorSlotBehaviour>();
    if (!gameSlot) {
        throw InvalidOperationError("Unhandled visitor slot type.");
    }
    // Both answers are about the previous slot, so they are taken before it is overwritten below.
    const bool wasWithoutSlot = !_slot;
    const bool sameSlot = _slot == gameSlot;
    _queue = nullptr;
    _slot = gameSlot;
    GetObject()->SetParent(gameSlot->GetObject(), Keep::WorldPlacement);
    // One that comes from another slot keeps its place: the mover walks it over.
    if (wasWithoutSlot || sameSlot) {
        if (const Handle<IWaypoint> entry = gameSlot->PreferredEntryPoint()) {
            GetTransform()->SetPosition(entry->Transform()->Position());
        }
    }
    // Going from one slot to another is Assigned to Assigned, which would be ignored unless
    // forced. Being given the same slot again while Assigned raises no phase event, though the
    // entered signal is still published.
    SetPhase(Constants::PestPhase::Assigned, !sameSlot);
    Publish<OnPestEnteredEventData>();
}

void PestBehaviour::OnPestered() {
    Publish<OnPestPesteredEventData>();
}

// The order matters to observers: phase listeners still see the slot and queue the pest had, while
// receivers of the signal find both cleared.
void PestBehaviour::OnEliminated() {
    SetPhase(Constants::PestPhase::Eliminated);
    LeaveSlot();
    _queue = nullptr;
    _slot = nullptr;
    Publish<OnPestEliminatedEventData>();
}

// Keeps the same order as elimination: phase event, slot, cleared references, signal.
void PestBehaviour::OnEscaped() {
    SetPhase(Constants::PestPhase::Escaped);
    LeaveSlot();
    _queue = nullptr;
    _slot = nullptr;
    Publish<OnPestEscapedEventData>();
}

// The flag outlives this call. A pest that is Invulnerable now gives up its slot, and a later
// SetVulnerable runs the rule again through SetPhase, which then schedules the escape.
void PestBehaviour::OnLevelEnded() {
    _levelEnded = true;
    ApplyLevelEndRule();
}

// Tells the slot before the object goes, so that the slot can let go of a pest that still exists.
// No phase change or signal comes with it.
void PestBehaviour::Destroy() {
    LeaveSlot();
    Engine::Destroy(GetObject());
}

// The signal type must have definition, session and pest members. The definition is looked up anew
// for each signal and is null when the catalog has none, so receivers have to allow for that.
template <class TSignal>
void PestBehaviour::Publish() {
    TSignal signal;
    signal.definition = FetchExtendedDefinition();
    signal.session = _levelSession;
    signal.pest = this;
    GameSessionEventBroadcaster::Publish(signal);
}

// Leaves the slot reference in place; callers that are done with the slot clear it themselves.
void PestBehaviour::LeaveSlot() {
    if (_slot) {
        _slot->OnVacated(this);
    }
}

void PestBehaviour::ApplyLevelEndRule() {
    switch (_phase) {
    case Constants::PestPhase::Assigned:
    case Constants::PestPhase::Invulnerable:
        // It keeps its slot reference, to walk out from it.
        LeaveSlot();
        break;
    case Constants::PestPhase::Vulnerable:
        // Disarms the rule before the escape is scheduled, so that a further phase change cannot
        // schedule a second one.
        _levelEnded = false;
        StartRoutine(EscapeNextFrame());
        break;
    default:
        break;
    }
}

// The wait lets the call that led here finish, with its Vulnerable phase in force, before the
// phase moves on to Escaped.
Routine PestBehaviour::EscapeNextFrame() {
    co_await NextFrame();
    OnEscaped();
}

void PestInvoker::Describe(TypeBuilder<PestInvoker>& type) {
    type.Method<&PestInvoker::SetInvulnerable>("SetInvulnerable")
        .Method<&PestInvoker::SetVulnerable>("SetVulnerable")
        .Method<&PestInvoker::Eliminate>("Eliminate")
        .Method<&PestInvoker::Escape>("Escape")
        .Method<&PestInvoker::LateSetInvulnerable>("LateSetInvulnerable")
        .Method<&PestInvoker::LateSetVulnerable>("LateSetVulnerable")
        .Method<&PestInvoker::LateEliminate>("LateEliminate")
        .Method<&PestInvoker::LateEscape>("LateEscape");
}

void PestInvoker::SetInvulnerable(const Handle<IPest>& pest) {
    if (const Handle<PestBehaviour> gamePest = pest.As<PestBehaviour>()) {
        gamePest->SetInvulnerable();
    }
}

void PestInvoker::SetVulnerable(const Handle<IPest>& pest) {
    if (const Handle<PestBehaviour> gamePest = pest.As<PestBehaviour>()) {
        gamePest->SetVulnerable();
    }
}

// Goes through the interface, so it works on any kind of pest, unlike the two above, which need
// the concrete class.
void PestInvoker::Eliminate(const Handle<IPest>& pest) {
    pest->OnEliminated();
}

void PestInvoker::Escape(const Handle<IPest>& pest) {
    pest->OnEscaped();
}

// The pest is captured now but examined a frame later, as in the other late calls. For
// LateEliminate and LateEscape, a missing pest therefore fails inside the routine and not at the
// caller.
void PestInvoker::LateSetInvulnerable(const Handle<IPest>& pest) {
    StartRoutine(LateInvoke([this, pest] { SetInvulnerable(pest); }));
}

void PestInvoker::LateSetVulnerable(const Handle<IPest>& pest) {
    StartRoutine(LateInvoke([this, pest] { SetVulnerable(pest); }));
}

void PestInvoker::LateEliminate(const Handle<IPest>& pest) {
    StartRoutine(LateInvoke([this, pest] { Eliminate(pest); }));
}

void PestInvoker::LateEscape(const Handle<IPest>& pest) {
    StartRoutine(LateInvoke([this, pest] { Escape(pest); }));
}

// Takes the action by value, so the routine owns it across the wait; a reference would outlive the
// caller's temporary.
Routine PestInvoker::LateInvoke(Action<> action) {
    co_await NextFrame();
    if (action) {
        action();
    }
}

} // namespace Quill::FW2
