#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Async/Routine.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Graphics/Sortable.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "FW2/Core/Mechanics/ViewBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
class SortingGroup;
} // namespace Quill::Engine

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
class SpineSkeletonController;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

using SpineExtensions::SpineSkeletonAnimator;
using SpineExtensions::SpineSkeletonController;

/// A worker's animated figure: in its slot of a level, and as a figure in the roster and results screens. Calls that
/// come before its skeleton is built wait for it.
class WorkerView final : public ViewBehaviour {
public:
    enum class WorkerState { Celebrate, Ok, Disappointed };

    static void Describe(TypeBuilder<WorkerView>& type);

    Handle<WorldSkeleton> SkeletonAnimation() const { return _skeletonAnimation; }
    Ref<WorkerConfig> Config() const { return _config; }
    void SetConfig(const Ref<WorkerConfig>& config) { _config = config; }

    void Show(WorkerState state);
    /// A callback replaces the one kept for `OnHideComplete`; none keeps it.
    void Hide(WorkerState state, Action<> callback, bool hideEffects);
    void OnHideComplete();
    void Idle();
    void HideFeel();
    void PlayTransformEffect(Action<> onComplete);

    void SetSortingGroupLayer(int layer);
    void SetSortingGroupLayer(SortingLayer layer);
    void SetOrderInLayer(int order);
    void SetScale(float multiplier);
    void SetMask(MaskInteraction interaction);
    /// As a figure on a screen: larger, offset and idle.
    void SetAsUI();
    void ShowInWindow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void WhenBuilt(Action<> action);
    void Perform(const std::string& commandGroupKey);
    Routine TransformEffect(Action<> onComplete);

    Vec2 _uiPositionOffset{0.0f};
    Handle<WorldSkeleton> _skeletonAnimation;
    Handle<SpineSkeletonController> _skeletonController;
    Handle<SpineSkeletonAnimator> _animator;
    Handle<FeedbackPlayer> _hidePlayer;
    Handle<FeedbackPlayer> _hideEffects;
    Event<> _onResultScreenShow;
    Handle<SortingGroup> _sortingGroup;
    Subscriptions _resultScreenDisposable;
    Subscriptions _rebuildDisposable;
    std::optional<std::vector<Action<>>> _deferredActions;
    Action<> _callback;
    Ref<WorkerConfig> _config;
};

QUILL_ENUM(WorkerView::WorkerState, Celebrate, Ok, Disappointed);

/// A worker's spirit in the level's bar: it pops out of the worker, flies to its place, and shows whether one of the
/// worker's abilities is at work. What happens before it has settled waits for its arrival.
class WorkerSpiritView final : public ViewBehaviour {
public:
    enum class SpiritState { Inactive, Idle, Settle, Fly };

    static void Describe(TypeBuilder<WorkerSpiritView>& type);

    static constexpr float FlightDuration = 0.5f;
    static constexpr float FlightHeight = 1.5f;

    SpiritState State() const { return _state; }
    /// Records a state without playing it.
    void SetState(SpiritState state) { _state = state; }
    bool IsSettled() const { return _settled; }

    void Observe(const Handle<IAbility>& ability);
    void OnAbilityActivated(const Handle<IAbility>& ability);
    void OnAbilityDeactivated(const Handle<IAbility>& ability);

    void Play(SpiritState state, bool force = false);
    void SetIdle() { Play(SpiritState::Idle); }
    void SetInactive() { Play(SpiritState::Inactive); }

    void SetLayer(int layer) override;
    void ToggleLayer(bool isFront);

    void PopOut();
    /// To its parent, its place in the bar.
    void Fly();
    void Fly(const Handle<Transform>& target, Action<> callback);

    void Dispose() { _abilityDisposables.Clear(); }

private:
    void OnDestroy() override { Dispose(); }
    void Defer(Action<> action);
    Routine Flight(Handle<Transform> target, Action<> callback);

    Handle<SpineSkeletonAnimator> _animator;
    Handle<SortingGroup> _sortingGroup;
    Handle<SortingGroup> _particleSortingGroup;
    Handle<FeedbackPlayer> _popOutPlayer;
    Handle<FeedbackPlayer> _trailPlayer;
    std::optional<std::vector<Action<>>> _deferredActions;
    Subscriptions _abilityDisposables;
    bool _settled = false;
    SpiritState _state = SpiritState::Inactive;
    int _spiritLayer = 0;
};

QUILL_ENUM(WorkerSpiritView::SpiritState, Inactive, Idle, Settle, Fly);

/// Loads a worker's figure.
class WorkerViewInstantiator final : public DynamicRuntimeInstantiator<WorkerView> {
public:
    static void Describe(TypeBuilder<WorkerViewInstantiator>& type);
};

/// Loads a worker's spirit.
class WorkerSpiritViewInstantiator final : public DynamicRuntimeInstantiator<WorkerSpiritView> {
public:
    static void Describe(TypeBuilder<WorkerSpiritViewInstantiator>& type);
};

/// Keeps an object's depth in step with its height, so that what stands lower is drawn in front.
class YZDepthTranslator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<YZDepthTranslator>& type);

    void TranslateYToZ(const Handle<Transform>& target);
    void TranslateYToZ() { TranslateYToZ(GetTransform()); }
    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool autoUpdate);
    void PollPosition();
    void StopPollPosition();

private:
    void OnEnable() override;
    void OnDisable() override { StopPollPosition(); }
    Routine Poll();

    float _depthAngle = 0.0f;
    float _depthFactor = 1.0f;
    float _zOrigin = 0.0f;
    bool _autoUpdate = false;
    bool _isPolling = false;
};

} // namespace Quill::FW2
