/*
 * Animates a worker's figure and its spirit, and derives depth from height for objects that need
 * it. Both views hold back actions that come too early: the figure waits for its skeleton to be
 * built, the spirit for its flight to end, and the queued actions then run in order. Animations
 * are chosen by text keys, partly formed from the names of state enumerators. The spirit's
 * sequence is `PopOut`, which marks it unsettled, then `Fly`, which settles it and releases what
 * was queued. The depth translator stands apart and polls its position once a frame while switched
 * on.
 */
#include "FW2/Core/InLevel/Workers/WorkerViews.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"
#include "Trellis/Utilities/LayerExtensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quill::FW2 {

QUILL_REGISTER(WorkerView, ViewBehaviour);
QUILL_REGISTER(WorkerSpiritView, ViewBehaviour);
QUILL_REGISTER(WorkerViewInstantiator, DynamicRuntimeInstantiator<WorkerView>);
QUILL_REGISTER(WorkerSpiritViewInstantiator, DynamicRuntimeInstantiator<WorkerSpiritView>);
QUILL_REGISTER(YZDepthTranslator, BaseBehaviour);

namespace {

/// A figure's size when it stands on a screen rather than in the shop.
constexpr float UIScale = 319.2f;

// The result is used as an animation key, so the names of the enumerators are part of the contract
// with content: renaming one changes the key that is played. `SpiritState::Idle` gives "idle".
std::string LowerName(auto value) {
    std::string name(EnumName(value));
    // The character goes through `unsigned char` because `std::tolower` is undefined for negative
    // values other than EOF.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return name;
}

void RunAll(std::optional<std::vector<Action<>>>& deferred) {
    if (!deferred) {
        return;
    }
    // An action may defer another, which then waits for the next time.
    const std::vector<Action<>> actions = std::exchange(*deferred, {});
    deferred.reset();
    for (const Action<>& action : actions) {
        action();
    }
}

} // namespace

void WorkerView::Describe(TypeBuilder<WorkerView>& type) {
    type.Field<&WorkerView::_uiPositionOffset>("uiPositionOffset")
        .Field<&WorkerView::_skeletonAnimation>("skeletonAnimation")
        .Field<&WorkerView::_skeletonController>("skeletonController")
        .Field<&WorkerView::_animator>("animator")
        .Field<&WorkerView::_hidePlayer>("hidePlayer")
        .Field<&WorkerView::_hideEffects>("hideEffects")
        .Field<&WorkerView::_onResultScreenShow>("onResultScreenShow")
        .Field<&WorkerView::_sortingGroup>("sortingGroup")
        .Method<&WorkerView::Show>("Show")
        .Method<&WorkerView::OnHideComplete>("OnHideComplete")
        .Method<&WorkerView::Idle>("Idle")
        .Method<&WorkerView::HideFeel>("HideFeel")
        .Method<&WorkerView::SetOrderInLayer>("SetOrderInLayer")
        .Method<&WorkerView::SetScale>("SetScale")
        .Method<&WorkerView::SetAsUI>("SetAsUI")
        .Method<&WorkerView::ShowInWindow>("ShowInWindow");
}

void WorkerView::OnEnable() {
    // Cleared before subscribing, so that the view never holds two subscriptions to the same
    // rebuild.
    _rebuildDisposable.Clear();
    if (_skeletonController) {
        _rebuildDisposable +=
            _skeletonController->OnRebuildAsObservable().Subscribe(this, [this] { RunAll(_deferredActions); });
    }
    _resultScreenDisposable.Clear();
    _resultScreenDisposable += GameSessionEventBroadcaster::Subscribe<ShowResultsContentEventData>(this, [this] {
        _onResultScreenShow.Raise();
        LayerExtensions::SetLayer(this, "Default", true);
    });
}

void WorkerView::OnDisable() {
    _resultScreenDisposable.Clear();
    _rebuildDisposable.Clear();
}

// Runs the action now if the skeleton exists, otherwise queues it for the next rebuild. Animation
// commands go through here because there is nothing to animate before that.
void WorkerView::WhenBuilt(Action<> action) {
    const Handle<AnimatedSkeleton> skeleton =
        _skeletonController ? _skeletonController->GetSkeletonComponent() : nullptr;
    if (skeleton && skeleton->GetSkeleton()) {
        action();
        return;
    }
    if (!_deferredActions) {
        _deferredActions.emplace();
    }
    _deferredActions->push_back(std::move(action));
}

void WorkerView::Perform(const std::string& commandGroupKey) {
    if (_animator) {
        _animator->PerformAnimation(commandGroupKey);
    }
}

void WorkerView::Show(WorkerState state) {
    // For `WorkerState::Disappointed` the key is "show_disappointed". The state is captured by
    // value, so a deferred call still shows the state that was asked for.
    WhenBuilt(WhileAlive(this, [this, state] { Perform("show_" + LowerName(state)); }));
}

// Starts the exit and returns without waiting for it. The callback is only stored here, and
// `OnHideComplete`, which is registered for content to call, runs it.
void WorkerView::Hide(WorkerState state, Action<> callback, bool hideEffects) {
    WhenBuilt(WhileAlive(this, [this, state, callback = std::move(callback), hideEffects] {
        if (callback) {
            _callback = callback;
        }
        // `Disappointed` is the one state with an exit of its own; the others share "start_exit".
        Perform(state == WorkerState::Disappointed ? "disappointed_exit" : "start_exit");
        if (hideEffects && _hideEffects) {
            _hideEffects->Play();
        }
    }));
}

void WorkerView::OnHideComplete() {
    if (_callback) {
        _callback();
    }
}

void WorkerView::Idle() {
    WhenBuilt(WhileAlive(this, [this] { Perform("start_idle"); }));
}

void WorkerView::HideFeel() {
    if (_hidePlayer) {
        _hidePlayer->Play();
    }
}

void WorkerView::PlayTransformEffect(Action<> onComplete) {
    StartRoutine(TransformEffect(std::move(onComplete)));
}

Routine WorkerView::TransformEffect(Action<> onComplete) {
    if (_hideEffects) {
        _hideEffects->Play();
        // Waits for 35% of the effect, so `onComplete` runs while it is still playing: with a
        // total of 2 seconds, after 0.7. Without an effect there is no wait at all.
        co_await WaitSeconds(0.35f * _hideEffects->TotalDuration());
    }
    if (onComplete) {
        onComplete();
    }
}

void WorkerView::SetSortingGroupLayer(int layer) {
    // Object layers and sorting layers are separate sets, so the one is matched to the other by
    // name rather than by number.
    SetSortingGroupLayer(SortingLayer::NamedLikeObjectLayer(layer));
}

void WorkerView::SetSortingGroupLayer(SortingLayer layer) {
    if (_sortingGroup) {
        _sortingGroup->SetSortingLayer(layer);
    }
}

void WorkerView::SetOrderInLayer(int order) {
    if (_sortingGroup) {
        _sortingGroup->SetSortingOrder(order);
    }
}

void WorkerView::SetScale(float multiplier) {
    // Multiplies the present scale, so calls add up: 2 followed by 2 makes the figure four times
    // as large.
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * multiplier);
}

void WorkerView::SetMask(MaskInteraction interaction) {
    if (_skeletonAnimation) {
        _skeletonAnimation->SetMaskInteraction(interaction);
    }
}

void WorkerView::SetAsUI() {
    SetMask(MaskInteraction::VisibleInside);
    // An absolute size, which wipes out earlier `SetScale` calls; a multiplier for the screen has
    // to be applied after this.
    GetTransform()->SetLocalScale(Vec3(UIScale));
    GetTransform()->SetLocalPosition({_uiPositionOffset.x, _uiPositionOffset.y, 0.0f});
    Idle();
}

// Differs from `SetAsUI` in leaving the scale alone, for a window that brings its own size.
void WorkerView::ShowInWindow() {
    SetMask(MaskInteraction::VisibleInside);
    GetTransform()->SetLocalPosition({_uiPositionOffset.x, _uiPositionOffset.y, 0.0f});
    Idle();
}

void WorkerSpiritView::Describe(TypeBuilder<WorkerSpiritView>& type) {
    using Self = WorkerSpiritView;
    type.Field<&Self::_animator>("animator")
        .Field<&Self::_sortingGroup>("sortingGroup")
        .Field<&Self::_particleSortingGroup>("particleSortingGroup")
        .Field<&Self::_popOutPlayer>("popOutPlayer")
        .Field<&Self::_trailPlayer>("trailPlayer")
        .Method<&Self::SetIdle>("SetIdle")
        .Method<&Self::SetInactive>("SetInactive")
        .Method<&Self::ToggleLayer>("ToggleLayer")
        .Method<&Self::PopOut>("PopOut")
        .Method<static_cast<void (Self::*)()>(&Self::Fly)>("Fly");
}

void WorkerSpiritView::Defer(Action<> action) {
    if (!_deferredActions) {
        _deferredActions.emplace();
    }
    _deferredActions->push_back(std::move(action));
}

// Subscriptions add up, so one spirit can follow several abilities, and the latest event among
// them decides its state. Deactivations arrive with a frame's delay, so one raised in the same
// frame as an activation is handled after it.
void WorkerSpiritView::Observe(const Handle<IAbility>& ability) {
    if (!ability) {
        return;
    }
    _abilityDisposables += ability->OnActivatedAsObservable().Subscribe(this, &WorkerSpiritView::OnAbilityActivated);
    _abilityDisposables +=
        ability->OnDeactivatedAsObservable().DelayFrame().Subscribe(this, &WorkerSpiritView::OnAbilityDeactivated);
}

void WorkerSpiritView::OnAbilityActivated(const Handle<IAbility>& ability) {
    if (!_settled) {
        // Queues the whole handler rather than a state, so that the timer is read after landing,
        // when the answer may have changed.
        Defer(WhileAlive(this, [this, ability] { OnAbilityActivated(ability); }));
        return;
    }
    const Handle<Component> component = ability.As<Component>();
    const Handle<ITimer> timer = component ? component->GetComponent<ITimer>() : nullptr;
    // An ability whose timer is already ticking shows as inactive even though it has just been
    // activated. One without a timer shows as idle.
    Play(timer && timer->IsTicking() ? SpiritState::Inactive : SpiritState::Idle);
}

void WorkerSpiritView::OnAbilityDeactivated(const Handle<IAbility>& ability) {
    if (!_settled) {
        Defer(WhileAlive(this, [this, ability] { OnAbilityDeactivated(ability); }));
        return;
    }
    Play(SpiritState::Inactive);
}

// `force` is for the steps of the entrance itself, which must play while the spirit is unsettled;
// other requests wait for the landing.
void WorkerSpiritView::Play(SpiritState state, bool force) {
    if (!_settled && !force) {
        Defer(WhileAlive(this, [this, state] { Play(state, false); }));
        return;
    }
    // Keeps a repeated request from restarting the running animation, and applies to forced calls
    // too.
    if (state == _state) {
        return;
    }
    if (_animator) {
        _animator->PerformAnimation(LowerName(state));
    }
    _state = state;
}

void WorkerSpiritView::SetLayer(int layer) {
    LayerExtensions::SetLayer(this, layer, true);
    // Remembered as the base from which `ToggleLayer` works out both of its positions.
    _spiritLayer = layer;
    if (_sortingGroup) {
        _sortingGroup->SetSortingLayer(SortingLayer::NamedLikeObjectLayer(layer));
    }
    if (_particleSortingGroup) {
        _particleSortingGroup->SetSortingLayer(SortingLayer::NamedLikeObjectLayer(layer + 1));
    }
}

// Moves only the sorting groups, not the objects' layer. After `SetLayer(8)` the spirit sorts on 8
// and its particles on 9; with `isFront` false both go to 7, and with true they return to 8 and 9.
void WorkerSpiritView::ToggleLayer(bool isFront) {
    const int spirit = isFront ? _spiritLayer : _spiritLayer - 1;
    const int particles = isFront ? _spiritLayer + 1 : _spiritLayer - 1;
    if (_sortingGroup) {
        _sortingGroup->SetSortingLayer(SortingLayer::NamedLikeObjectLayer(spirit));
    }
    if (_particleSortingGroup) {
        _particleSortingGroup->SetSortingLayer(SortingLayer::NamedLikeObjectLayer(particles));
    }
}

void WorkerSpiritView::PopOut() {
    // From here on, ability events are queued until `Flight` lands. It also means that the `Play`
    // below has to be forced.
    _settled = false;
    if (_popOutPlayer) {
        _popOutPlayer->Play();
    }
    Play(SpiritState::Settle, true);
}

void WorkerSpiritView::Fly() {
    const Handle<SceneObject> parent = GetObject()->Parent();
    if (parent) {
        Fly(parent->GetTransform(), nullptr);
    }
}

void WorkerSpiritView::Fly(const Handle<Transform>& target, Action<> callback) {
    StartRoutine(Flight(target, std::move(callback)));
}

// Target and callback are taken by value because the routine goes on across frames, after the
// caller's references may have ended.
Routine WorkerSpiritView::Flight(Handle<Transform> target, Action<> callback) {
    Play(SpiritState::Fly, true);
    if (_trailPlayer) {
        _trailPlayer->Play();
    }
    const Handle<Transform> self = GetTransform();
    const Vec3 start = self->Position();
    const float startTime = Time::Now();
    const float inverseDuration = 1.0f / FlightDuration;
    const float endTime = startTime + FlightDuration;
    float previousTime = startTime;
    // Tests the time of the previous step, so one step still runs at or past the end. The loop
    // also stops when the target is gone.
    while (previousTime < endTime && target) {
        const float now = Time::Now();
        const float unclamped = (now - startTime) * inverseDuration;
        // Half a sine wave on top of the straight path: at 0.5 the sine is 1 and the spirit is the
        // full `FlightHeight` above the midpoint.
        const float height = FlightHeight * std::sin(unclamped * std::numbers::pi_v<float>);
        // A late frame must not carry the spirit beyond its target, so 1.05 counts as 1 along the
        // path.
        const float progress = std::clamp(unclamped, 0.0f, 1.0f);
        // The target's position is read anew each frame, so the path bends after a target that
        // moves, while the start stays fixed.
        Vec3 position = start + progress * (target->Position() - start);
        position.y += height;
        self->SetPosition(position);
        previousTime = now;
        co_await NextFrame();
    }
    // Puts the spirit exactly on the target, whatever the last step gave. If the target vanished,
    // the spirit stays where it is, but still settles and runs the callback.
    if (target) {
        self->SetPosition(target->Position());
    }
    Play(SpiritState::Settle, true);
    if (_trailPlayer) {
        _trailPlayer->Resume();
    }
    // Must come before the queue is run, because the queued actions check this flag and would
    // otherwise defer themselves again. The callback follows last, when the spirit already shows
    // its up-to-date state.
    _settled = true;
    RunAll(_deferredActions);
    if (callback) {
        callback();
    }
}

void YZDepthTranslator::Describe(TypeBuilder<YZDepthTranslator>& type) {
    using Self = YZDepthTranslator;
    type.Field<&Self::_depthAngle>("depthAngle")
        .Field<&Self::_depthFactor>("depthFactor")
        .Field<&Self::_zOrigin>("zOrigin")
        .Field<&Self::_autoUpdate>("autoUpdate")
        .Method<static_cast<void (Self::*)()>(&Self::TranslateYToZ)>("TranslateYToZ")
        .Method<&Self::SetAutoUpdate>("SetAutoUpdate");
}

// Sets z from the height and keeps x and y. With an origin of 0, a factor of 1 and an angle of 45
// degrees, a y of 2 gives a z of 2.
void YZDepthTranslator::TranslateYToZ(const Handle<Transform>& target) {
    if (!target) {
        return;
    }
    const Vec3 position = target->Position();
    const float depth =
        _zOrigin + _depthFactor * (position.y * std::tan(_depthAngle * std::numbers::pi_v<float> / 180.0f));
    target->SetPosition({position.x, position.y, depth});
}

void YZDepthTranslator::SetAutoUpdate(bool autoUpdate) {
    // Stored as well as acted on, since `OnEnable` reads it to decide whether to poll.
    _autoUpdate = autoUpdate;
    if (autoUpdate) {
        PollPosition();
    } else {
        StopPollPosition();
    }
}

void YZDepthTranslator::OnEnable() {
    if (_autoUpdate) {
        PollPosition();
    }
}

void YZDepthTranslator::PollPosition() {
    // Allows one polling routine at a time, so switching on twice does not start a second.
    if (_isPolling) {
        return;
    }
    _isPolling = true;
    StartRoutine(Poll());
}

void YZDepthTranslator::StopPollPosition() {
    // Clearing the flag lets `PollPosition` start again later. The stop below reaches every
    // routine of this behaviour, which matters if another is ever added.
    _isPolling = false;
    StopAllRoutines();
}

Routine YZDepthTranslator::Poll() {
    while (_isPolling) {
        TranslateYToZ();
        co_await NextFrame();
    }
}

void WorkerViewInstantiator::Describe(TypeBuilder<WorkerViewInstantiator>& /*type*/) {}

void WorkerSpiritViewInstantiator::Describe(TypeBuilder<WorkerSpiritViewInstantiator>& /*type*/) {}

} // namespace Quill::FW2
