/*
 * Holds small, independent behaviours that move, watch or remove scene objects. Two of them run a
 * routine frame by frame from OnEnable: one drifts a target between random points, the other
 * raises events when its object's direction of movement changes. The item view pair reacts to
 * OnInstantiate and switches its object off in views it is not meant for. The last acts once, in
 * OnAwake, and destroys its object when the catalog lacks the tool.
 */
#include "FW2/Core/InLevel/Tools/ToolPresentation.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(TransformAnimator, BaseBehaviour);
QUILL_REGISTER(OnWorldTransformChanged, BaseBehaviour);
QUILL_REGISTER(ItemViewGameplayOnly, Component);
QUILL_REGISTER(ItemViewViewOnly, BaseBehaviour);
QUILL_REGISTER(ToolUniversalLockedDestroy, BaseBehaviour);

void TransformAnimator::Describe(TypeBuilder<TransformAnimator>& type) {
    using Self = TransformAnimator;
    type.Field<&Self::_target>("target")
        .Field<&Self::_duration>("duration")
        .Field<&Self::_minInterval>("minInterval")
        .Field<&Self::_maxInterval>("maxInterval")
        .Field<&Self::_overrideInitial>("overrideInitial")
        .Field<&Self::_minInitial>("minInitial")
        .Field<&Self::_maxInitial>("maxInitial")
        .Field<&Self::_affectX>("affectX")
        .Field<&Self::_affectY>("affectY")
        .Field<&Self::_minTarget>("minTarget")
        .Field<&Self::_maxTarget>("maxTarget")
        .Field<&Self::_motionCurve>("motionCurve")
        .Method<&Self::Begin>("Begin")
        .Method<&Self::Pause>("Pause");
}

void TransformAnimator::OnEnable() {
    if (!_target) {
        return;
    }
    // The starting point comes from its own range when overridden, otherwise from the same range
    // as the targets.
    const Vec2 low = _overrideInitial ? _minInitial : _minTarget;
    const Vec2 high = _overrideInitial ? _maxInitial : _maxTarget;
    const float x = Random::Shared().Range(low.x, high.x);
    const float y = Random::Shared().Range(low.y, high.y);
    _target->SetLocalPosition({x, y, 0.0f});
    Begin();
}

// Draws a new target and interval, resets the clock and starts Move. Move calls this as its last
// step, so each finished cycle leads into the next.
void TransformAnimator::Begin() {
    _time = 0.0f;
    _targetPosition.x = Random::Shared().Range(_minTarget.x, _maxTarget.x);
    _targetPosition.y = Random::Shared().Range(_minTarget.y, _maxTarget.y);
    _interval = Random::Shared().Range(_minInterval, _maxInterval);
    StartRoutine(Move());
}

// Stopping leaves _time, the target and the interval untouched, so resuming goes on with the same
// cycle instead of drawing a new one.
void TransformAnimator::Pause(bool pause) {
    if (pause) {
        StopAllRoutines();
        return;
    }
    StartRoutine(Move());
}

Routine TransformAnimator::Move() {
    if (!_target) {
        co_return;
    }
    // Read once per run, because the easing below needs a fixed origin; reading it each frame
    // would compound the movement.
    const Vec3 start = _target->LocalPosition();
    // An axis that is not affected gets its present value as the target, so the random one drawn
    // in Begin has no effect on it.
    if (!_affectX) {
        _targetPosition.x = start.x;
    }
    if (!_affectY) {
        _targetPosition.y = start.y;
    }
    // A move without a length would never advance its curve, so it only jumps.
    while (_duration > 0.0f && _time <= _duration) {
        // The clamp keeps a curve that overshoots from carrying the target past either end. From x
        // 2 to x 6, an eased value of 0.25 gives 3.
        const float eased = std::clamp(_motionCurve.Evaluate(_time / _duration), 0.0f, 1.0f);
        _target->SetLocalPosition(
            {start.x + eased * (_targetPosition.x - start.x), start.y + eased * (_targetPosition.y - start.y), 0.0f});
        _time += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops once the time passes the duration, usually between frames, so the exact end
    // position is set here.
    _target->SetLocalPosition({_targetPosition.x, _targetPosition.y, 0.0f});
    // The clock is not reset after the move, so the interval counts from the start of the cycle: a
    // duration of 1 and an interval of 3 leave a rest of about 2, and an interval shorter than the
    // move leaves none.
    while (_time <= _interval) {
        _time += Time::Delta();
        co_await NextFrame();
    }
    Begin();
}

void OnWorldTransformChanged::Describe(TypeBuilder<OnWorldTransformChanged>& type) {
    using Self = OnWorldTransformChanged;
    type.Field<&Self::_initialLeft>("initialLeft")
        .Field<&Self::_initialRight>("initialRight")
        .Field<&Self::_initialUp>("initialUp")
        .Field<&Self::_initialDown>("initialDown")
        .Field<&Self::_onLeft>("onLeft")
        .Field<&Self::_onRight>("onRight")
        .Field<&Self::_onUp>("onUp")
        .Field<&Self::_onDown>("onDown");
}

void OnWorldTransformChanged::OnEnable() {
    // Stopping first keeps a single checking routine per object when it is enabled again.
    StopAllRoutines();
    StartRoutine(CheckDirection());
}

namespace {

// Compares the squared distance with a tiny limit, about 0.00001 squared, so rounding in the
// normalized vectors does not count as a change.
bool SameDirection(Vec2 first, Vec2 second) {
    const Vec2 difference = first - second;
    return difference.x * difference.x + difference.y * difference.y < 9.9999994e-11f;
}

} // namespace

// The events must come in the order left, right, up, down to match the units. A diagonal such as
// (0.71, 0.71) or a standstill matches none and raises nothing.
void OnWorldTransformChanged::RaiseFor(Vec2 direction, const Event<>* events[4]) {
    const Vec2 units[4] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    for (int index = 0; index < 4; ++index) {
        if (SameDirection(direction, units[index])) {
            events[index]->Raise();
        }
    }
}

Routine OnWorldTransformChanged::CheckDirection() {
    const Event<>* initial[4] = {&_initialLeft, &_initialRight, &_initialUp, &_initialDown};
    const Event<>* moving[4] = {&_onLeft, &_onRight, &_onUp, &_onDown};
    // _direction outlives the routine, so enabling again raises the initial event for the
    // direction recorded last.
    RaiseFor(_direction, initial);
    Vec3 recorded = GetTransform()->Position();
    co_await NextFrame();
    while (true) {
        const Vec3 position = GetTransform()->Position();
        const Vec3 movement = position - recorded;
        const float length = glm::length(movement);
        // Tiny movements count as standing still, which also avoids dividing by zero. A stop is
        // recorded as a direction of its own, so moving left, stopping and moving left again
        // raises _onLeft twice.
        const Vec3 normal = length > 1e-5f ? movement / length : Vec3(0.0f);
        // Depth is dropped after normalizing, so movement partly along z matches no unit: (3, 0,
        // 4) becomes (0.6, 0).
        const Vec2 direction{normal.x, normal.y};
        if (!SameDirection(direction, _direction)) {
            _direction = direction;
            RaiseFor(direction, moving);
        }
        recorded = position;
        co_await NextFrame();
    }
}

void ItemViewGameplayOnly::Describe(TypeBuilder<ItemViewGameplayOnly>& type) {
    type.Field<&ItemViewGameplayOnly::_onInstantiate>("onInstantiate")
        .Method<&ItemViewGameplayOnly::OnInstantiate>("OnInstantiate");
}

void ItemViewGameplayOnly::OnInstantiate(const Handle<ItemView>& view) {
    // Only a view that has an item keeps the object active and raises the event.
    if (!view || !view->Item()) {
        GetObject()->SetActive(false);
        return;
    }
    _onInstantiate.Raise();
}

void ItemViewViewOnly::Describe(TypeBuilder<ItemViewViewOnly>& type) {
    type.Field<&ItemViewViewOnly::_onInstantiate>("onInstantiate")
        .Method<&ItemViewViewOnly::OnInstantiate>("OnInstantiate");
}

void ItemViewViewOnly::OnInstantiate(const Handle<ItemView>& view) {
    // Either an order view or a recipe list view is enough to keep the object.
    if (!view || (!view->OrderItemView() && !view->RecipeListItemView())) {
        GetObject()->SetActive(false);
        return;
    }
    _onInstantiate.Raise();
}

void ToolUniversalLockedDestroy::Describe(TypeBuilder<ToolUniversalLockedDestroy>& type) {
    type.Field<&ToolUniversalLockedDestroy::_toolKey>("toolKey");
}

void ToolUniversalLockedDestroy::OnAwake() {
    Ref<IToolCatalog> catalog;
    // Without a catalog nothing shows that the tool is missing, so the object stays.
    if (!ToolCatalogUtility::TryGetActiveToolCatalogInstance(catalog)) {
        Log::Error("No active tool catalog");
        return;
    }
    Ref<IToolDefinition> tool;
    if (!catalog->TryGetTool(_toolKey, tool)) {
        Destroy(GetObject());
    }
}

} // namespace Quill::FW2
