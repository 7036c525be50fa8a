#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::Engine {
class RectTransform;
} // namespace Quill::Engine

namespace Quill::FW2 {

class WorkerAbilityTimerView;
class WorkerView;

/// Brings the workers of the player's loadout into each attempt at a level, numbered by their places in it.
class LevelWorkersController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelWorkersController>& type);

    /// The loadout is that of the chapter visited last, which is where the player equipped them. Each attempt after
    /// the first pays their mana, as the level list's Play paid for the first.
    Task<> OnSessionInit(Handle<ILevelSession> session);

private:
    int _attempts = 0;
};

/// The places of the workers' figures when a given number of them is equipped: one for each place in the loadout.
struct WorkerSlotGroup {
    static void Describe(TypeBuilder<WorkerSlotGroup>& type);

    std::vector<Handle<RectTransform>> Slots;
};

/// Puts each worker's figure in its place beside the counter, and has the workers greet the player at the start of a
/// level and celebrate or sulk at its end.
class LevelWorkerAnimator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelWorkerAnimator>& type);

    static constexpr float ViewScale = 240.0f;

    const std::vector<Handle<IWorker>>& Workers() const;
    const WorkerSlotGroup& SlotGroup() const { return _slotGroup; }

    Task<> OnWorkerSummoned(IOnWorkerSummonedEventData e);
    void OnRestart();
    void OnTransitionOpenCompleted();
    /// The figures leave and their spirits pop out above their places, on their way to the bar.
    void HideWorkerViews();
    void OnLevelEnded(bool success);
    /// Once for each end of a level, when the first worker has finished.
    Observable<Handle<LevelWorkerAnimator>> OnSpiritsFlyOutCompleteAsObservable() const {
        return _onSpiritsFlyOutComplete;
    }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposables.Clear(); }
    void ChooseSlotGroup();
    Handle<RectTransform> SlotOf(const Handle<IWorker>& worker) const;
    void ShowSpiritsAndReturnToHUD();
    void ReturnSpirit(const Handle<IWorker>& worker, bool success);
    Routine ShowWorkerEnd(Handle<WorkerView> view, bool success);

    std::vector<WorkerSlotGroup> _viewSlots;
    float _spiritYOffset = 0.0f;
    float _showWorkerEndWinDuration = 2.3f;
    float _showWorkerEndFailDuration = 1.5f;
    Event<Handle<LevelWorkerAnimator>> _onSpiritsFlyOutComplete;
    WorkerSlotGroup _slotGroup;
    Subscriptions _disposables;
    std::optional<std::vector<Handle<IWorker>>> _workers;
    bool _completed = false;
};

class WorkerSpiritSlot;

/// Hands each worker that comes into the level to the place in the bar that matches its place in the loadout.
class WorkerSpiritViewController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerSpiritViewController>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposable.Dispose(); }
    void OnWorkerSummoned(const IOnWorkerSummonedEventData& e);

    std::vector<Handle<WorkerSpiritSlot>> _spirits;
    Subscription _disposable;
};

/// A worker's place in the bar: a lock while it is empty, then the worker's spirit, with the cooldown of its timed
/// ability around it.
class WorkerSpiritSlot final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WorkerSpiritSlot>& type);

    Task<> OnInstantiate(Handle<IWorker> worker);
    /// Only an ability with a cooldown shows one.
    void OnAbilityInstantiated(const Handle<IWorkerAbility>& ability);

private:
    void OnFirstFrame() override;

    Handle<RectTransform> _root;
    Handle<SceneObject> _lockObject;
    Handle<WorkerAbilityTimerView> _timerView;
    Subscriptions _disposables;
};

/// The skin that the player gave the worker, or else the config's default one; empty without either.
Ref<ISkinConfig> ShownWorkerSkin(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data);

} // namespace Quill::FW2
