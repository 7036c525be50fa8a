#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"

#include <string>

namespace Quill::FW2 {

class FailConditionAssetReferences;
class ResultLoseFailCondition;

/// The strip of the level's fail conditions: an icon for each that the level counts. It notices discarded and ruined
/// items itself, and when a counted condition is met it freezes the shop, plays out the failure and ends the level.
class ShopHUDFailCondition final : public IdentifiableGameSceneBehaviour {
public:
    static void Describe(TypeBuilder<ShopHUDFailCondition>& type);

    void OnInitialized(const Handle<GameSceneController>& controller);
    void SetFailFlag();
    void FailFlagTriggered(const ITriggerFailFlagEventData& signal);
    void OnItemDiscarded(const IOnItemDiscardedEventData& signal);
    void OnItemMerged(const IOnItemMergedEventData& signal);
    void OnItemDestroyed(const IOnItemDestroyedEventData& signal);
    void OnHideFailCondition(const HideFailConditionMet& signal);
    Routine DelayedFailFlagEnd(Constants::FailFlags flags);
    Task<> InstantiateIcon(AssetReference icon, std::string animatorId, Constants::FailFlags flag,
                           Handle<Transform> parent);
    /// The art of the first flag set; none without one.
    AssetReference GetIconAssetFor(Constants::FailFlags flags) const;

    Observable<Handle<ShopHUDFailCondition>> OnFailTriggeredAsObservable() const { return _onFailTriggered; }

private:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    Constants::FailFlags ArmedFlags() const;
    void Trigger(Constants::FailFlags flag);

    Handle<ResultLoseFailCondition> _resultLoseFailCondition;
    Handle<FailConditionAssetReferences> _failConditionAssetRefs;
    Event<Handle<ShopHUDFailCondition>> _onFailTriggered;
    Event<> _onHideFailCondition;

    Subscriptions _failDisposable;
    Subscriptions _stateDisposable;
    Handle<VenueGameplayController> _gameplayController;
    bool _failFlagTriggered = false;
};

} // namespace Quill::FW2
