/*
 * Relays one figure's track and rebuild events to the game. Waking gets the skeleton built and
 * subscribes to the figure's rebuilds; the first frame and each animation rebuild then attach the
 * controller to the figure's current tracks. One set of tracks is held at a time, and their events
 * are raised again together with this controller, so a listener knows which figure they concern.
 */
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonController, BaseBehaviour);

void SpineSkeletonController::Describe(TypeBuilder<SpineSkeletonController>& type) {
    // The two rebuild events are not registered here; listeners reach them in code through their
    // observables.
    type.Field<&SpineSkeletonController::_onStart>("onStart")
        .Field<&SpineSkeletonController::_onInterrupt>("onInterrupt")
        .Field<&SpineSkeletonController::_onEnd>("onEnd")
        .Field<&SpineSkeletonController::_onDispose>("onDispose")
        .Field<&SpineSkeletonController::_onComplete>("onComplete")
        .Field<&SpineSkeletonController::_onEvent>("onEvent")
        .Method<&SpineSkeletonController::LateUpdateSkeletonComponent>("LateUpdateSkeletonComponent")
        .Method<&SpineSkeletonController::Freeze>("Freeze");
}

bool SpineSkeletonController::HasSkeleton() const {
    return static_cast<bool>(GetSkeletonComponent()->GetSkeleton());
}

void SpineSkeletonController::OnAwake() {
    BaseBehaviour::OnAwake();
    const Handle<AnimatedSkeleton> figure = GetSkeletonComponent();
    // A figure that came with its data is built now: that is no rebuild, whichever of the two wakes first.
    figure->GetSkeleton();
    // Data from a loader can arrive before the first frame, and those who wait for it must not miss that.
    figure->Rebuilt().Subscribe(this, &SpineSkeletonController::OnRebuild);
    figure->AnimationRebuilt().Subscribe(this, &SpineSkeletonController::OnRebuildSkeletonAnimation);
}

void SpineSkeletonController::OnFirstFrame() {
    BaseBehaviour::OnFirstFrame();
    // A rebuild may already have attached these tracks. Subscribe replaces and does not add, so
    // nothing is relayed twice.
    RegisterEvents();
}

void SpineSkeletonController::RegisterEvents() {
    if (const Handle<AnimatedSkeleton> figure = GetAnimationStateComponent()) {
        Subscribe(figure->Tracks());
    }
}

void SpineSkeletonController::Subscribe(Ref<AnimationTracks> animationState) {
    // The old subscriptions go first, so two sets of tracks are never relayed together. A null
    // argument therefore just detaches.
    _trackSubscriptions.Clear();
    _skeletonAnimationState = std::move(animationState);
    if (!_skeletonAnimationState) {
        return;
    }
    const TrackEvents& events = _skeletonAnimationState->Events();
    _trackSubscriptions += events.started.Subscribe(this, &SpineSkeletonController::OnAnimationTrackStart);
    _trackSubscriptions += events.interrupted.Subscribe(this, &SpineSkeletonController::OnAnimationTrackInterrupt);
    _trackSubscriptions += events.disposed.Subscribe(this, &SpineSkeletonController::OnAnimationTrackDispose);
    _trackSubscriptions += events.ended.Subscribe(this, &SpineSkeletonController::OnAnimationTrackEnd);
    _trackSubscriptions += events.completed.Subscribe(this, &SpineSkeletonController::OnAnimationTrackComplete);
    _trackSubscriptions += events.keyed.Subscribe(this, &SpineSkeletonController::OnAnimationTrackEvent);
}

void SpineSkeletonController::Unsubscribe(const Ref<AnimationTracks>& animationState) {
    // A late call for tracks that were already replaced must not cut off the current ones: after
    // subscribing to A and then B, unsubscribing A does nothing.
    if (animationState == _skeletonAnimationState) {
        Subscribe(nullptr);
    }
}

void SpineSkeletonController::LateUpdateSkeletonComponent() {
    GetSkeletonComponent()->LateUpdate();
}

void SpineSkeletonController::OnAnimationTrackEvent(const Ref<TrackEntry>& entry, const SkeletonEvent& event) {
    // The nested braces follow the inheritance of the event info: controller innermost, then
    // entry, then event.
    _onEvent.Raise({{{this}, entry}, event});
}

void SpineSkeletonController::OnRebuild(const Handle<AnimatedSkeleton>& skeletonComponent) {
    _onRebuild.Raise(skeletonComponent);
}

void SpineSkeletonController::OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation) {
    // The new tracks are attached before listeners are told, so that what a listener plays in
    // response, as SpineSkeletonAnimator does with its deferred requests, is relayed too.
    Subscribe(skeletonAnimation->Tracks());
    _onRebuildSkeletonAnimation.Raise(skeletonAnimation);
}

} // namespace Quill::SpineExtensions
