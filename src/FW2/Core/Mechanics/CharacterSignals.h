#pragma once

#include "Engine/Scene/Transform.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <string>

/// What patrons, pests and workers do. Fill the shared part once and wrap it: `Publish(OnPatronServedEventData{who})`,
/// `Publish(OnPatronOrderedEventData{who, order})`.
namespace Quill::FW2 {

/// Names a patron.
struct PatronEventData : GameSessionSignal {
    Ref<IPatronDefinitionBridge> definition;
    Handle<ILevelSession> session;
    Handle<IPatron> patron;

    /// Empty without a definition.
    Ref<IPatronConfigBridge> Config() const;
};

struct OnPatronSpawnedEventData : PatronEventData {};
struct OnPatronEnteredEventData : PatronEventData {};
struct OnPatronServedEventData : PatronEventData {};
struct OnPatronUnservedEventData : PatronEventData {};
struct OnPatronExitedEventData : PatronEventData {};
struct OnPatronPerkActivatedEventData : PatronEventData {};

struct OnPatronOrderedEventData : PatronEventData {
    Handle<IOrder> order;
};

/// The visit has changed the patron's loyalty by so much.
struct OnAffinityModifiedEventData : PatronEventData {
    float modification = 0.0f;
};

/// Names a pest.
struct PestEventData : GameSessionSignal {
    Ref<IPestDefinitionBridge> definition;
    Handle<ILevelSession> session;
    Handle<IPest> pest;

    /// Empty without a definition.
    Ref<IPestConfigBridge> Config() const;
};

struct OnPestSpawnedEventData : PestEventData {};
struct OnPestEnteredEventData : PestEventData {};
struct OnPestPesteredEventData : PestEventData {};
struct OnPestEscapedEventData : PestEventData {};
struct OnPestEliminatedEventData : PestEventData {};
/// Nothing publishes this so far.
struct IOnPestEffectActivatedEventData : PestEventData {};

/// Names a worker.
struct IWorkerEventData : GameSessionSignal {
    Ref<IWorkerDefinition> definition;

    Ref<IWorkerConfig> Config() const;
};

/// Names a worker at work in a level.
struct IWorkerSessionEventData : IWorkerEventData {
    Handle<ILevelSession> session;
    Handle<IWorker> worker;
};

/// For each worker, as the level starts.
struct OnWorkerSummonedEventData : IWorkerSessionEventData {};

/// A worker's ability has gone off.
struct WorkerAbilityTriggerEventData : GameSessionSignal {
    Handle<WorkerAbilityBehaviour> abilityBehaviour;
    Ref<StatusEffectSettings> effectSettings;
};

/// Shows or hides the sign of an effect that a character is under.
struct VFXStatusEventData : GameSessionSignal {
    Handle<Component> statusBehaviourSource;
    Ref<StatusEffectSettings> effectSettings;
    bool enabled = false;
};

/// Asks the pool with that id to play its effect there.
struct VFXPoolEventData : GameSessionSignal {
    std::string vfxID;
    Handle<Transform> originTransform;
};

using IPatronEventData = PatronEventData;
using IPatronSessionEventData = PatronEventData;
using IOnPatronSpawnedEventData = OnPatronSpawnedEventData;
using IOnPatronEnteredEventData = OnPatronEnteredEventData;
using IOnPatronOrderedEventData = OnPatronOrderedEventData;
using IOnPatronServedEventData = OnPatronServedEventData;
using IOnPatronUnservedEventData = OnPatronUnservedEventData;
using IOnPatronExitedEventData = OnPatronExitedEventData;
using IOnPatronPerkActivatedEventData = OnPatronPerkActivatedEventData;
using IOnPatronAffinityModifiedEventData = OnAffinityModifiedEventData;
using IPestEventData = PestEventData;
using IPestSessionEventData = PestEventData;
using IOnPestSpawnedEventData = OnPestSpawnedEventData;
using IOnPestEnteredEventData = OnPestEnteredEventData;
using IOnPestPesteredEventData = OnPestPesteredEventData;
using IOnPestEscapedEventData = OnPestEscapedEventData;
using IOnPestEliminatedEventData = OnPestEliminatedEventData;
using IOnWorkerSummonedEventData = OnWorkerSummonedEventData;
using IWorkerAbilityTriggerEventData = WorkerAbilityTriggerEventData;
using IVFXStatusEventData = VFXStatusEventData;
using IVFXPoolEventData = VFXPoolEventData;

} // namespace Quill::FW2
