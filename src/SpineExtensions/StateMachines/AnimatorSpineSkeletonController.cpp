/*
 * Connects the streams of an animator's observable state behaviours to virtual handlers, for three
 * controllers that differ in the figure they serve. Each starts listening on its first frame,
 * rebinds the animator and listens anew when the figure is rebuilt, and drops its listeners when
 * destroyed. Two of them are themselves the figure's controller and learn of a rebuild by
 * override, while the plain one subscribes to another controller's rebuild stream between enabling
 * and disabling. The chosen flags pass through the base template, which calls SubscribeTo once per
 * behaviour and set flag.
 */
#include "SpineExtensions/StateMachines/AnimatorSpineSkeletonController.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

namespace {

using AnimationBase =
    AnimatorSpineSkeletonControllerOf<SpineSkeletonAnimationController, AnimatorSpineSkeletonAnimationFlags,
                                      AnimatorStreams::ForAnimation>;
using GraphicBase = AnimatorSpineSkeletonControllerOf<SpineSkeletonGraphicController, AnimatorSpineSkeletonFlags,
                                                      AnimatorStreams::ForOthers>;
using PlainBase =
    AnimatorSpineSkeletonControllerOf<BaseBehaviour, AnimatorSpineSkeletonFlags, AnimatorStreams::ForOthers>;

} // namespace

// The bases go in by alias because the preprocessor would split their template argument lists at
// the commas.
QUILL_REGISTER(AnimatorSpineSkeletonAnimationController, AnimationBase);
// A flag's bit position is an index into the stream list of its base, so the same number can mean
// different streams. 513 sets bits 0 and 9: here and in the plain controller that is state enter
// and a group performing one command, in the animation controller state enter and the start of a
// command's animation.
QUILL_REGISTER(AnimatorSpineSkeletonGraphicController, GraphicBase);
QUILL_REGISTER(AnimatorSpineSkeletonController, PlainBase);

// The member pointers name virtual methods, so an override in a derived controller is what runs.
// The subscription lasts as long as the caller keeps it; the base template collects them all in
// one set that ClearListeners empties.
Subscription AnimatorStateHandlers::SubscribeTo(const Handle<Behaviour>& behaviour, AnimatorStateStream stream) {
    using Self = AnimatorStateHandlers;
    switch (stream) {
    case AnimatorStateStream::OnStateEnter:
        return behaviour->OnStateEnterAsObservable().Subscribe(this, &Self::OnStateEnter);
    case AnimatorStateStream::OnStateExit:
        return behaviour->OnStateExitAsObservable().Subscribe(this, &Self::OnStateExit);
    // The six track streams, from here to OnSpineAnimationEvent, also depend on the behaviour's
    // own observables setting: a flag chosen on the controller brings nothing if the behaviour
    // does not hook that track event.
    case AnimatorStateStream::OnSpineAnimationStart:
        return behaviour->OnSpineAnimationStartAsObservable().Subscribe(this, &Self::OnSpineAnimationStart);
    case AnimatorStateStream::OnSpineAnimationInterrupt:
        return behaviour->OnSpineAnimationInterruptAsObservable().Subscribe(this, &Self::OnSpineAnimationInterrupt);
    case AnimatorStateStream::OnSpineAnimationEnd:
        return behaviour->OnSpineAnimationEndAsObservable().Subscribe(this, &Self::OnSpineAnimationEnd);
    case AnimatorStateStream::OnSpineAnimationDispose:
        return behaviour->OnSpineAnimationDisposeAsObservable().Subscribe(this, &Self::OnSpineAnimationDispose);
    case AnimatorStateStream::OnSpineAnimationComplete:
        return behaviour->OnSpineAnimationCompleteAsObservable().Subscribe(this, &Self::OnSpineAnimationComplete);
    case AnimatorStateStream::OnSpineAnimationEvent:
        return behaviour->OnSpineAnimationEventAsObservable().Subscribe(this, &Self::OnSpineAnimationEvent);
    case AnimatorStateStream::OnSpineAnimationCommandPerform:
        return behaviour->OnSpineAnimationCommandPerformAsObservable().Subscribe(this,
                                                                                 &Self::OnSpineAnimationCommandPerform);
    case AnimatorStateStream::OnSpineAnimationCommandAnimationStart:
        return behaviour->OnSpineAnimationCommandAnimationStartAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandAnimationStart);
    case AnimatorStateStream::OnSpineAnimationCommandAnimationInterrupt:
        return behaviour->OnSpineAnimationCommandAnimationInterruptAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandAnimationInterrupt);
    case AnimatorStateStream::OnSpineAnimationCommandAnimationEnd:
        return behaviour->OnSpineAnimationCommandAnimationEndAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandAnimationEnd);
    case AnimatorStateStream::OnSpineAnimationCommandAnimationDispose:
        return behaviour->OnSpineAnimationCommandAnimationDisposeAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandAnimationDispose);
    case AnimatorStateStream::OnSpineAnimationCommandAnimationComplete:
        return behaviour->OnSpineAnimationCommandAnimationCompleteAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandAnimationComplete);
    case AnimatorStateStream::OnSpineAnimationCommandAnimationEvent:
        return behaviour->OnSpineAnimationCommandAnimationEventAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandAnimationEvent);
    case AnimatorStateStream::OnSpineAnimationCommandGroupPerformCommand:
        return behaviour->OnSpineAnimationCommandGroupPerformCommandAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandGroupPerformCommand);
    case AnimatorStateStream::OnSpineAnimationCommandGroupPerformCommands:
        return behaviour->OnSpineAnimationCommandGroupPerformCommandsAsObservable().Subscribe(
            this, &Self::OnSpineAnimationCommandGroupPerformCommands);
    }
    // Reached only for a value that names no stream; the caller then adds an empty subscription.
    return {};
}

void AnimatorSpineSkeletonAnimationController::OnFirstFrame() {
    AnimationBase::OnFirstFrame();
    // A rebuild before the first frame may have subscribed already. Observing clears the old
    // listeners first, so no handler ends up hooked twice.
    ObserveAtStart();
}

void AnimatorSpineSkeletonAnimationController::OnDestroy() {
    // Listeners go first, so no state event reaches the handlers while the base tears itself down.
    ClearListeners();
    AnimationBase::OnDestroy();
}

void AnimatorSpineSkeletonAnimationController::OnRebuildSkeletonAnimation(
    const Handle<AnimatedSkeleton>& skeletonAnimation) {
    AnimationBase::OnRebuildSkeletonAnimation(skeletonAnimation);
    // An animator must be assigned by the time the figure is rebuilt: observing skips a missing
    // one, rebinding does not.
    RebindAnimator();
}

void AnimatorSpineSkeletonGraphicController::OnFirstFrame() {
    GraphicBase::OnFirstFrame();
    ObserveAtStart();
}

void AnimatorSpineSkeletonGraphicController::OnDestroy() {
    ClearListeners();
    GraphicBase::OnDestroy();
}

void AnimatorSpineSkeletonGraphicController::OnRebuildSkeletonAnimation(
    const Handle<AnimatedSkeleton>& skeletonAnimation) {
    GraphicBase::OnRebuildSkeletonAnimation(skeletonAnimation);
    RebindAnimator();
}

void AnimatorSpineSkeletonController::Describe(TypeBuilder<AnimatorSpineSkeletonController>& type) {
    type.Field<&AnimatorSpineSkeletonController::_spineSkeletonController>("spineSkeletonController");
}

void AnimatorSpineSkeletonController::OnEnable() {
    PlainBase::OnEnable();
    // One subscription at a time, or a single rebuild would rebind the animator twice. The
    // figure's controller must be set before this runs.
    if (!_onRebuildSkeletonAnimation.IsActive()) {
        _onRebuildSkeletonAnimation = _spineSkeletonController->OnRebuildSkeletonAnimationAsObservable().Subscribe(
            this, &AnimatorSpineSkeletonController::OnRebuildSkeletonAnimation);
    }
}

void AnimatorSpineSkeletonController::OnDisable() {
    // Ends only the following of rebuilds; the handlers on the state behaviours stay hooked. The
    // next OnEnable tests this same subscription and renews it.
    _onRebuildSkeletonAnimation.Dispose();
    PlainBase::OnDisable();
}

void AnimatorSpineSkeletonController::OnFirstFrame() {
    PlainBase::OnFirstFrame();
    ObserveAtStart();
}

void AnimatorSpineSkeletonController::OnDestroy() {
    ClearListeners();
    PlainBase::OnDestroy();
}

void AnimatorSpineSkeletonController::OnRebuildSkeletonAnimation(
    const Handle<AnimatedSkeleton>& /*skeletonAnimation*/) {
    // The skeleton itself is not needed, since the base reaches everything through the animator
    // and fetches its behaviours again.
    RebindAnimator();
}

} // namespace Quill::SpineExtensions
