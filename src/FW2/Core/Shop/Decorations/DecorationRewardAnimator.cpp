/*
 * Turns the rewards of an unlocked decoration or a level-up into numbers of icons, sends them off
 * after a delay and tells waiting callers when they have landed. The origin of the flight is moved
 * to a marker when that marker is selected, ahead of the purchase. BeginRewardTracking listens for
 * the last icon of each resource; once all have arrived, CompleteRewardTracking runs the handlers
 * queued by WaitForRewardAnimation, after _completionDelay if there is one. Level-up rewards are
 * gathered first and fly only when the claim event comes. Disabling drops the tracking and the
 * queued handlers.
 */
#include "FW2/Core/Shop/Decorations/DecorationRewardAnimator.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/ScreenPoints.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Shop/Decorations/DecorationMarkerSelectionController.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(DecorationRewardAnimator, Component);

namespace {

const std::string FameKey = "fame";
const std::string ExperienceKey = "xp";
const std::string GemKey = "gem";

/// One icon for each 50 of a reward, and one at least for any of it.
int IconsFor(int quantity) {
    // Rounding up gives 1 icon for 50 and 3 for 120 (2.4 rounded up); 0 gives none, which keeps
    // the reward out of GetActiveRewardKeys.
    return static_cast<int>(std::ceil(static_cast<float>(quantity) * 0.02f));
}

} // namespace

void DecorationRewardAnimator::Describe(TypeBuilder<DecorationRewardAnimator>& type) {
    type.Field<&DecorationRewardAnimator::_decorationRewardAnimator>("decorationRewardAnimator")
        .Field<&DecorationRewardAnimator::_selectionController>("selectionController")
        .Field<&DecorationRewardAnimator::_animatorOrigin>("animatorOrigin")
        .Field<&DecorationRewardAnimator::_startFeedback>("startFeedback")
        .Field<&DecorationRewardAnimator::_endFeedback>("endFeedback")
        .Field<&DecorationRewardAnimator::_spawnDelay>("spawnDelay")
        .Field<&DecorationRewardAnimator::_completionDelay>("completionDelay")
        .Method<&DecorationRewardAnimator::SetDecorationRewardTarget>("SetDecorationRewardTarget")
        .Method<&DecorationRewardAnimator::PositionOriginAt>("PositionOriginAt");
}

void DecorationRewardAnimator::OnFirstFrame() {
    if (!_animatorOrigin) {
        return;
    }
    if (const Handle<SceneObject> parent = _animatorOrigin->GetObject()->Parent()) {
        _parentRect = parent->GetRectTransform();
    }
    _canvas = _animatorOrigin->GetObject()->GetComponentInParent<Canvas>();
    // An overlay canvas gets no camera, so _uiCam is null for it; _worldCam below falls back to
    // _uiCam when there is no main camera.
    _uiCam = _canvas && _canvas->Mode() != CanvasMode::Overlay ? _canvas->WorldCamera() : nullptr;
    _worldCam = Camera::Main() ? Camera::Main() : _uiCam;
}

void DecorationRewardAnimator::OnEnable() {
    _subscription = GameSessionEventBroadcaster::Subscribe(this, &DecorationRewardAnimator::OnDecorationUnlocked);
    _levelUpDisposables.Clear();
    _levelUpDisposables +=
        GameSessionEventBroadcaster::Subscribe(this, &DecorationRewardAnimator::OnLevelUpRewardGiven);
    _levelUpDisposables +=
        GameSessionEventBroadcaster::Subscribe(this, &DecorationRewardAnimator::OnLevelUpRewardClaimed);
    if (_selectionController) {
        _markerSelected =
            _selectionController->OnMarkerSelectedEvent().Subscribe(this, &DecorationRewardAnimator::OnMarkerSelected);
    }
}

void DecorationRewardAnimator::OnDisable() {
    _markerSelected.Dispose();
    _subscription.Dispose();
    _levelUpDisposables.Clear();
    ResetRewardTracking();
}

void DecorationRewardAnimator::OnMarkerSelected(const Ref<OnDecorationMarkerSelectedEvent>& e) {
    if (e) {
        SetDecorationRewardTarget(e->Marker());
    }
}

void DecorationRewardAnimator::SetDecorationRewardTarget(const Handle<DecorationMarker>& marker) {
    if (marker) {
        PositionOriginAt(marker->GetTransform());
    }
}

void DecorationRewardAnimator::PositionOriginAt(const Handle<Transform>& worldTransform) {
    // Until OnFirstFrame has found the parent rect, a call leaves the origin where it is.
    if (!worldTransform || !_animatorOrigin || !_parentRect) {
        return;
    }
    // The spot goes from world to screen through the world camera, then from screen into the
    // parent's rect through the UI camera, because the origin's local position is relative to that
    // parent.
    const Vec2 screenPoint = WorldToScreen(worldTransform->Position(), _worldCam);
    Vec2 local;
    if (TryScreenToLocal(*_parentRect, screenPoint, _uiCam, local)) {
        _animatorOrigin->SetLocalPosition(Vec3(local.x, local.y, 0.0f));
    }
}

void DecorationRewardAnimator::ResetAmounts() const {
    _decorationRewardAnimator->ResetAnimator();
    for (const std::string& key : {FameKey, ExperienceKey, GemKey}) {
        _decorationRewardAnimator->SetAmountToAnimate(key, 0);
    }
}

void DecorationRewardAnimator::OnDecorationUnlocked(const IOnDecorationUnlocked& e) {
    if (!_decorationRewardAnimator) {
        return;
    }
    ResetAmounts();
    int fameAmount = 0;
    int expAmount = 0;
    if (const Ref<IDecorationConfig> config = e.Config()) {
        for (const Ref<IRewardDefinition>& reward : config->Rewards()) {
            if (reward->Config().Is<FameRewardConfig>()) {
                fameAmount = IconsFor(reward->Quantity());
                _decorationRewardAnimator->SetAmountToAnimate(FameKey, fameAmount);
            } else if (reward->Config().Is<PlayerXPRewardConfig>()) {
                expAmount = IconsFor(reward->Quantity());
                _decorationRewardAnimator->SetAmountToAnimate(ExperienceKey, expAmount);
            }
        }
    }
    // Tracking starts before the spawn delay, so a caller that waits during the delay is queued.
    // With neither fame nor experience the key list is empty and no animation counts as pending.
    BeginRewardTracking(GetActiveRewardKeys(fameAmount, expAmount));
    StartRoutine(SpawnAfterDelay());
}

Routine DecorationRewardAnimator::SpawnAfterDelay() {
    if (_startFeedback) {
        _startFeedback->Play();
    }
    co_await WaitSeconds(_spawnDelay);
    // Checked again because the animator may have gone during the wait.
    if (_decorationRewardAnimator) {
        _decorationRewardAnimator->SpawnAllResources();
    }
}

std::vector<std::string> DecorationRewardAnimator::GetActiveRewardKeys(int fameAmount, int expAmount) {
    std::vector<std::string> keys;
    if (fameAmount > 0) {
        keys.push_back(FameKey);
    }
    if (expAmount > 0) {
        keys.push_back(ExperienceKey);
    }
    return keys;
}

void DecorationRewardAnimator::BeginRewardTracking(const std::vector<std::string>& animatorIds) {
    if (_rewardAnimationPending) {
        // A new burst ends the one still in flight, so its callers are released instead of waiting
        // for icons that are no longer tracked.
        CompleteRewardTracking();
    } else {
        ClearRewardTracking();
    }
    for (const std::string& id : animatorIds) {
        if (Trim(id).empty()) {
            // Completion compares counts of keys, so a blank id that no icon completes would keep
            // the tracking open.
            continue;
        }
        const std::string key = ToLower(id);
        if (!_activeRewardKeys.Add(key) || !_decorationRewardAnimator) {
            continue;
        }
        _lastReachHandlers[key] = _decorationRewardAnimator->AddOnLastResourceReachTargetListener(
            key, this,
            WhileAlive(this, [this, key](const Handle<SceneObject>& /*icon*/) { OnLastResourceReached(key); }));
    }
    _rewardAnimationPending = !_activeRewardKeys.empty();
}

void DecorationRewardAnimator::OnLastResourceReached(const std::string& animatorId) {
    if (!_rewardAnimationPending) {
        return;
    }
    _completedRewardKeys.Add(animatorId);
    // Both are sets of keys, so a repeated arrival does not count twice: with fame and xp active,
    // two fame arrivals still make 1 of 2.
    if (_completedRewardKeys.size() >= _activeRewardKeys.size()) {
        CompleteRewardTracking();
    }
}

void DecorationRewardAnimator::CompleteRewardTracking() {
    if (!_rewardAnimationPending) {
        return;
    }
    _rewardAnimationPending = false;
    if (_completionDelay > 0.0f) {
        // Keeps WaitForRewardAnimation queueing during the delay, since the pending flag and the
        // active keys are both cleared by then.
        _completionDelayPending = true;
        _completionDelayRoutine.Stop();
        _completionDelayRoutine = StartRoutine(CompleteAfterDelay());
    } else {
        InvokeCompletionHandlers();
    }
    ClearRewardTracking();
}

Routine DecorationRewardAnimator::CompleteAfterDelay() {
    co_await WaitSeconds(_completionDelay);
    // The handle is dropped before the handlers run, so a handler that leads to another completion
    // or a reset does not stop the routine it is running in.
    _completionDelayRoutine = RoutineHandle();
    _completionDelayPending = false;
    InvokeCompletionHandlers();
}

void DecorationRewardAnimator::InvokeCompletionHandlers() {
    // The list is moved out first: a handler may queue another wait without disturbing this loop,
    // and each handler runs once.
    for (Action<>& handler : std::exchange(_onRewardAnimationComplete, {})) {
        if (handler) {
            handler();
        }
    }
}

// Takes off the listeners and forgets the keys but leaves the pending flags and queued handlers
// alone, so CompleteRewardTracking can call it with a delay still running.
void DecorationRewardAnimator::ClearRewardTracking() {
    for (auto& [key, handler] : _lastReachHandlers) {
        if (_decorationRewardAnimator) {
            _decorationRewardAnimator->RemoveOnLastResourceReachTargetListener(key, handler);
        }
        handler.Dispose();
    }
    _lastReachHandlers.clear();
    _activeRewardKeys.clear();
    _completedRewardKeys.clear();
}

void DecorationRewardAnimator::ResetRewardTracking() {
    _rewardAnimationPending = false;
    _completionDelayPending = false;
    _completionDelayRoutine.Stop();
    // The waiting callers are dropped without being called.
    _onRewardAnimationComplete.clear();
    _pendingLevelUpCounts.clear();
    ClearRewardTracking();
}

void DecorationRewardAnimator::WaitForRewardAnimation(Action<> onComplete) {
    if (!onComplete) {
        return;
    }
    // With nothing in flight or in its delay the callback runs at once, inside this call;
    // otherwise it joins the queue.
    if (!_rewardAnimationPending && !_completionDelayPending && _activeRewardKeys.empty()) {
        onComplete();
        return;
    }
    _onRewardAnimationComplete.push_back(std::move(onComplete));
}

int DecorationRewardAnimator::GetAmountToAnimate(float amount) {
    if (amount <= 5.0f) {
        return static_cast<int>(std::ceil(amount));
    }
    // Above 5, each full 10 adds one icon: 14 gives 5, and 25 gives 5 + 2 = 7.
    return 5 + static_cast<int>(std::floor((amount - 5.0f) / 10.0f));
}

void DecorationRewardAnimator::OnLevelUpRewardGiven(const IPlayerLevelUpRewardEventData& e) {
    if (!_decorationRewardAnimator) {
        return;
    }
    _decorationRewardAnimator->ResetAnimator();
    const int count = GetAmountToAnimate(static_cast<float>(e.resourceQuantity));
    if (count < 1) {
        BeginRewardTracking({});
        return;
    }
    int& pending = _pendingLevelUpCounts[e.resourceKey];
    // Grants of one resource add up until the claim: 3 and then 25 give 3 + 7 = 10 icons.
    pending += count;
    _decorationRewardAnimator->SetAmountToAnimate(e.resourceKey, pending);
    BeginRewardTracking({e.resourceKey});
}

void DecorationRewardAnimator::OnLevelUpRewardClaimed(const IOnLevelUpRewardClaimed& /*e*/) {
    if (PrepareLevelUpBurst()) {
        StartRoutine(SpawnAfterDelay());
    }
}

bool DecorationRewardAnimator::PrepareLevelUpBurst() {
    if (_pendingLevelUpCounts.empty() || !_decorationRewardAnimator) {
        return false;
    }
    ResetAmounts();
    for (const auto& [key, count] : _pendingLevelUpCounts) {
        _decorationRewardAnimator->SetAmountToAnimate(key, count);
    }
    // Emptied so that a second claim without new grants returns false and spawns nothing.
    _pendingLevelUpCounts.clear();
    return true;
}

} // namespace Quill::FW2
