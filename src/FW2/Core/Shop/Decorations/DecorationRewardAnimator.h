#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/Component.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Shop/Decorations/DecorationMarker.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Camera;
class Canvas;
class FeedbackPlayer;
class RectTransform;
} // namespace Quill::Engine

namespace Quill::FW2 {

class DecorationMarkerSelectionController;
class ResourceAnimator;

/// Flies the fame and experience of a decoration just built from its spot to their counters, and the rewards that the
/// level-up window grants meanwhile. Build mode hands it the step that presents level-ups and the reward popup, which
/// waits until every icon being tracked has landed and a short delay has passed.
class DecorationRewardAnimator final : public Component {
public:
    static void Describe(TypeBuilder<DecorationRewardAnimator>& type);

    /// Runs `onComplete` at once when nothing is being tracked, and otherwise once the tracking has completed.
    void WaitForRewardAnimation(Action<> onComplete);

    void OnDecorationUnlocked(const IOnDecorationUnlocked& e);
    void OnLevelUpRewardGiven(const IPlayerLevelUpRewardEventData& e);
    void OnLevelUpRewardClaimed(const IOnLevelUpRewardClaimed& e);

    void OnMarkerSelected(const Ref<OnDecorationMarkerSelectedEvent>& e);
    void SetDecorationRewardTarget(const Handle<DecorationMarker>& marker);
    void PositionOriginAt(const Handle<Transform>& worldTransform);

    /// "fame" when there is fame to fly, then "xp" when there is experience.
    static std::vector<std::string> GetActiveRewardKeys(int fameAmount, int expAmount);
    void BeginRewardTracking(const std::vector<std::string>& animatorIds);
    void OnLastResourceReached(const std::string& animatorId);
    void CompleteRewardTracking();
    void ClearRewardTracking();
    void ResetRewardTracking();
    void InvokeCompletionHandlers();
    /// The icons for a level-up reward of `amount`: one each up to five, then one for each ten more.
    static int GetAmountToAnimate(float amount);
    bool PrepareLevelUpBurst();

    bool IsRewardAnimationPending() const { return _rewardAnimationPending; }
    bool IsCompletionDelayPending() const { return _completionDelayPending; }
    const OrderedSet<std::string, IgnoreCase>& ActiveRewardKeys() const { return _activeRewardKeys; }

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void ResetAmounts() const;
    Routine SpawnAfterDelay();
    Routine CompleteAfterDelay();

    Handle<ResourceAnimator> _decorationRewardAnimator;
    Handle<DecorationMarkerSelectionController> _selectionController;
    Handle<Transform> _animatorOrigin;
    Handle<FeedbackPlayer> _startFeedback;
    Handle<FeedbackPlayer> _endFeedback;
    float _spawnDelay = 0.6f;
    float _completionDelay = 0.3f;
    Subscription _subscription;
    Subscriptions _levelUpDisposables;
    OrderedSet<std::string, IgnoreCase> _activeRewardKeys;
    OrderedSet<std::string, IgnoreCase> _completedRewardKeys;
    OrderedMap<std::string, Subscription, IgnoreCase> _lastReachHandlers;
    OrderedMap<std::string, int, IgnoreCase> _pendingLevelUpCounts;
    std::vector<Action<>> _onRewardAnimationComplete;
    bool _rewardAnimationPending = false;
    bool _completionDelayPending = false;
    RoutineHandle _completionDelayRoutine;
    Handle<RectTransform> _parentRect;
    Handle<Canvas> _canvas;
    Handle<Camera> _uiCam;
    Handle<Camera> _worldCam;
    Subscription _markerSelected;
};

} // namespace Quill::FW2
