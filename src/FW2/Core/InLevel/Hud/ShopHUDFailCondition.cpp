/*
 * Shows an icon for each fail flag the level variant arms, and turns the first armed flag that is
 * met into the loss of the level. Item events are translated into flags by Trigger, while flags
 * raised elsewhere arrive as signals; both paths meet in FailFlagTriggered, which filters them,
 * freezes play and starts DelayedFailFlagEnd. That routine plays the explanation, reports the
 * limit to the gameplay controller and then lets flags through again. The flag _failFlagTriggered
 * guards this whole stretch, and nothing is accepted until OnInitialized has found the gameplay
 * controller.
 */
#include "FW2/Core/InLevel/Hud/ShopHUDFailCondition.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"
#include "FW2/Core/InLevel/Hud/ResultLoseFailCondition.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimatorTarget.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Vellum/Core/Items/ItemStates.h"

#include <array>

namespace Quill::FW2 {

QUILL_REGISTER(ShopHUDFailCondition, IdentifiableGameSceneBehaviour);

namespace {

using Constants::FailFlags;

/// The order in which the strip shows the flags, with the names that their flights go by.
constexpr std::array<std::pair<FailFlags, std::string_view>, 4> StripFlags{{{FailFlags::AngryPatron, "AngryPatron"},
                                                                            {FailFlags::DiscardedItem, "DiscardedItem"},
                                                                            {FailFlags::RuinedItem, "RuinedItem"},
                                                                            {FailFlags::StolenCoins, "StolenCoins"}}};

} // namespace

void ShopHUDFailCondition::Describe(TypeBuilder<ShopHUDFailCondition>& type) {
    using Self = ShopHUDFailCondition;
    type.Field<&Self::_resultLoseFailCondition>("resultLoseFailCondition")
        .Field<&Self::_failConditionAssetRefs>("failConditionAssetRefs")
        .Field<&Self::_onFailTriggered>("onFailTriggered")
        .Field<&Self::_onHideFailCondition>("onHideFailCondition")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::SetFailFlag>("SetFailFlag");
}

// Subscribing this early is harmless to the logic: signals that arrive before the gameplay
// controller is known are dropped by the checks in Trigger and FailFlagTriggered.
void ShopHUDFailCondition::OnAwake() {
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ShopHUDFailCondition::FailFlagTriggered);
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ShopHUDFailCondition::OnItemDiscarded);
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ShopHUDFailCondition::OnItemMerged);
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ShopHUDFailCondition::OnItemDestroyed);
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ShopHUDFailCondition::OnHideFailCondition);
}

void ShopHUDFailCondition::OnFirstFrame() {
    const Handle<GameSceneController> controller = GetOwningGameSceneController();
    if (!controller) {
        return;
    }
    // The scene may have finished initializing before this first frame, so that case is handled
    // directly; otherwise the same method is reached through the subscription.
    if (controller->IsInitialized()) {
        OnInitialized(controller);
        return;
    }
    _stateDisposable += controller->OnInitializedAsObservable().Subscribe(this, &ShopHUDFailCondition::OnInitialized);
}

void ShopHUDFailCondition::OnDestroy() {
    _failDisposable.Clear();
    _stateDisposable.Clear();
    IdentifiableGameSceneBehaviour::OnDestroy();
}

void ShopHUDFailCondition::OnInitialized(const Handle<GameSceneController>& controller) {
    // The controller must be stored before SetFailFlag runs, because ArmedFlags reads the level
    // through it and would otherwise report None, which hides the strip.
    _gameplayController = VenueGameplayController::FindIn(controller);
    if (_gameplayController) {
        SetFailFlag();
    }
}

// Reads the level variant afresh on each call. A missing controller, options or variant counts as
// no flags armed.
FailFlags ShopHUDFailCondition::ArmedFlags() const {
    const Ref<VenueGameplayOptions>& options = _gameplayController ? _gameplayController->GameplayOptions() : nullptr;
    return options && options->LevelVariant() ? options->LevelVariant()->FailFlags() : FailFlags::None;
}

void ShopHUDFailCondition::SetFailFlag() {
    const FailFlags armed = ArmedFlags();
    if (armed == FailFlags::None) {
        // With nothing to show, the whole object is switched off, not just its icons.
        GetObject()->SetActive(false);
        return;
    }
    for (const auto& [flag, name] : StripFlags) {
        if ((armed & flag) != FailFlags::None) {
            // The null parent puts the icon under this object. The load is not awaited, so the
            // loop goes on to the next flag at once.
            InstantiateIcon(GetIconAssetFor(flag), std::string(name), flag, nullptr);
        }
    }
    _failFlagTriggered = false;
}

AssetReference ShopHUDFailCondition::GetIconAssetFor(FailFlags flags) const {
    const AssetReference* icon = _failConditionAssetRefs ? _failConditionAssetRefs->For(flags) : nullptr;
    return icon ? *icon : AssetReference();
}

// The parameters are taken by value because the task outlives the call: SetFailFlag passes a
// temporary string, which would be gone by the time the load resumes.
Task<> ShopHUDFailCondition::InstantiateIcon(AssetReference icon, std::string animatorId, FailFlags flag,
                                             Handle<Transform> parent) {
    if (!icon.IsSet()) {
        co_return;
    }
    const Handle<SceneObject> instance =
        co_await icon.InstantiateAsync({.parent = parent ? parent->GetObject() : GetObject()});
    // The load can fail, or this component can be destroyed during it; in both cases nothing is
    // registered.
    if (!instance || !IsAlive()) {
        co_return;
    }
    // The start transition's icon for this flag flies here.
    if (const Handle<ResourceAnimatorTarget> target = instance->GetComponentInChildren<ResourceAnimatorTarget>()) {
        target->AddGroupID(animatorId);
    }
    // Registering the icon under its flag lets the result display find it again when that
    // condition is met.
    if (_resultLoseFailCondition) {
        _resultLoseFailCondition->RegisterFailIcon(flag, instance);
    }
}

// Hands the flag straight to FailFlagTriggered instead of broadcasting it, so others hear of it
// only after it has passed the checks there.
void ShopHUDFailCondition::Trigger(FailFlags flag) {
    if (!_gameplayController) {
        return;
    }
    TriggerFailFlagEventData signal;
    signal.session = _gameplayController->LevelDirector()->RootSession();
    signal.failFlag = flag;
    FailFlagTriggered(signal);
}

void ShopHUDFailCondition::OnItemDiscarded(const IOnItemDiscardedEventData&) {
    Trigger(FailFlags::DiscardedItem);
}

void ShopHUDFailCondition::OnItemMerged(const IOnItemMergedEventData& signal) {
    // A merge counts only when the resulting signal's item carries the ruined state; ordinary
    // merges pass without effect.
    if (signal.item && signal.item->HasState<IRuinedItemState>()) {
        Trigger(FailFlags::RuinedItem);
    }
}

// A destroyed item counts as ruined whatever its state, unlike a merged one.
void ShopHUDFailCondition::OnItemDestroyed(const IOnItemDestroyedEventData&) {
    Trigger(FailFlags::RuinedItem);
}

void ShopHUDFailCondition::FailFlagTriggered(const ITriggerFailFlagEventData& signal) {
    // Lets through the first flag the level arms. If AngryPatron and StolenCoins are armed, a
    // RuinedItem signal has no bit in common with them and is ignored, as is any flag that comes
    // while a failure is already playing.
    if (!_gameplayController || _failFlagTriggered || (ArmedFlags() & signal.failFlag) == FailFlags::None) {
        return;
    }
    const Handle<LevelDirector> director = _gameplayController->LevelDirector();
    const Handle<LevelSession> session = director->RootSession();
    // An attempt whose end has settled its result is not lost afterwards, nor shown to be.
    if (session && session->Result() && session->Result()->IsSettled()) {
        return;
    }
    // Must be set before the publish below: this object subscribes to the same signal, and the
    // guard above is what stops the echo from starting a second failure.
    _failFlagTriggered = true;
    // Others hear a flag that this display found itself; this one ignores the echo.
    GameSessionEventBroadcaster::Publish(signal);
    // Input dispatch, duration, timeline, tools and patience are all halted before the routine
    // starts, so the level does not run on while the failure is explained.
    _gameplayController->EnableDispatcher(false);
    director->PauseDuration();
    director->PauseTimeline();
    director->PauseTools();
    director->PausePatience();
    if (session && session->Result()) {
        // The cause is written to the result before the routine reports the limit, so it is
        // already there when the level ends.
        session->Result()->SetTriggeredFailFlags(signal.failFlag);
    }
    StartRoutine(DelayedFailFlagEnd(signal.failFlag));
}

// Runs the failure in order: icon, explanation, end of level, clean-up. The order matters, since
// the level's end is held back until the player has been shown the reason.
Routine ShopHUDFailCondition::DelayedFailFlagEnd(FailFlags flags) {
    if (_resultLoseFailCondition) {
        _resultLoseFailCondition->SpawnFailFlagIcon(GetIconAssetFor(flags));
    }
    _onFailTriggered.Raise(this);
    if (_resultLoseFailCondition) {
        // The sequence is started on the result display, and this routine waits for it to end.
        // Without a display the level ends with no such wait.
        co_await _resultLoseFailCondition->StartRoutine(_resultLoseFailCondition->PlayFailConditionSequence(flags))
            .UntilEnded();
    }
    if (_gameplayController) {
        _gameplayController->OnLimitReached(true);
    }
    // The icon stays for another 1.5 seconds after the limit is reported. Only after its removal
    // is the guard cleared, so a further flag cannot start a second sequence in between.
    co_await WaitSeconds(1.5f);
    if (_resultLoseFailCondition) {
        _resultLoseFailCondition->RemoveFailFlagIcon(flags);
    }
    _failFlagTriggered = false;
}

void ShopHUDFailCondition::OnHideFailCondition(const HideFailConditionMet&) {
    _onHideFailCondition.Raise();
}

} // namespace Quill::FW2
