/*
 * Turns what happens in one animator state into streams that others can subscribe to, each item
 * carrying the behaviour, animator, state info and layer it came from. Events come from three
 * sources: the animator's enter and exit calls, the tracks of the figure, and the state's own
 * command groups with their commands. Track handlers follow one set of tracks at a time and move
 * when the figure is rebuilt, while group handlers are hooked when a skeleton animator is
 * assigned. Each source event lands in a small feeder method, which emits into the matching
 * stream.
 */
#include "SpineExtensions/StateMachines/ObservableSpineSkeletonAnimationStateMachineBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

namespace {

using Self = ObservableSpineSkeletonAnimationStateMachineBehaviour;

// Asks for every bit of the flag, not just one: flags 5 have flag 4, but not flag 6, since 5 & 6
// is 4. A flag of zero counts as present in all flags.
bool Has(Self::EmitFlags flags, Self::EmitFlags flag) {
    return (flags & flag) == flag;
}

} // namespace

QUILL_REGISTER(ObservableSpineSkeletonAnimationStateMachineBehaviour, SpineSkeletonAnimationStateMachineBehaviour);

// The setting picks which track events are hooked. The state, command and group streams do not
// depend on it.
void Self::Describe(TypeBuilder<Self>& type) {
    type.Field<&Self::_skeletonAnimationObservables>("skeletonAnimationObservables");
}

void Self::OnStateEnter(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    // The base goes first because Context() reads the inherited accessors, not these parameters.
    // Anything emitted during the base call reaches subscribers ahead of the state-enter item.
    SpineSkeletonAnimationStateMachineBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    _onStateEnter.Emit([&] { return Context(); });
}

void Self::OnStateExit(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    SpineSkeletonAnimationStateMachineBehaviour::OnStateExit(animator, stateInfo, layerIndex);
    _onStateExit.Emit([&] { return Context(); });
}

// Moves the track handlers to the given tracks. Going from A to B releases A first; passing A
// again takes its handlers off and hooks them anew; passing null just lets go. The argument must
// not be a reference to _skeletonAnimationState itself, because Unsubscribe nulls that member
// while the argument is still needed.
void Self::Subscribe(const Ref<AnimationTracks>& animationState) {
    if (_skeletonAnimationState && _skeletonAnimationState != animationState) {
        Unsubscribe(_skeletonAnimationState);
    }
    if (!animationState) {
        _skeletonAnimationState = nullptr;
        return;
    }
    // Hooked twice, each event would come twice.
    Unsubscribe(animationState);
    TrackEvents& events = animationState->Events();
    // Read once for this hooking, so a changed setting takes effect only at the next Subscribe.
    const EmitFlags flags = _skeletonAnimationObservables;
    if (Has(flags, EmitFlags::StartEvents)) {
        _trackHandlers += events.started.Subscribe(this, &Self::OnSpineAnimationStart);
    }
    if (Has(flags, EmitFlags::InterruptEvents)) {
        _trackHandlers += events.interrupted.Subscribe(this, &Self::OnSpineAnimationInterrupt);
    }
    if (Has(flags, EmitFlags::EndEvents)) {
        _trackHandlers += events.ended.Subscribe(this, &Self::OnSpineAnimationEnd);
    }
    if (Has(flags, EmitFlags::DisposeEvents)) {
        _trackHandlers += events.disposed.Subscribe(this, &Self::OnSpineAnimationDispose);
    }
    if (Has(flags, EmitFlags::CompleteEvents)) {
        _trackHandlers += events.completed.Subscribe(this, &Self::OnSpineAnimationComplete);
    }
    // The only track event with a second argument, the skeleton event, hence its own info type.
    if (Has(flags, EmitFlags::UserDefinedEvents)) {
        _trackHandlers += events.keyed.Subscribe(this, &Self::OnSpineAnimationEvent);
    }
    // Set again at the end because the Unsubscribe above may have cleared it. Without it OnDestroy
    // would find no tracks to let go of.
    _skeletonAnimationState = animationState;
}

// Does nothing when other tracks than the given ones are held: while listening to A, a call with B
// leaves both the handlers and the member alone. With no tracks held, it clears whatever handlers
// remain.
void Self::Unsubscribe(const Ref<AnimationTracks>& animationState) {
    // It listens to one set of tracks at a time, so its handlers are all on those.
    if (animationState == _skeletonAnimationState || !_skeletonAnimationState) {
        _trackHandlers.Clear();
    }
    if (animationState == _skeletonAnimationState) {
        _skeletonAnimationState = nullptr;
    }
}

void Self::OnAssignedSkeletonAnimator(const Handle<SpineSkeletonController>& skeletonAnimator) {
    // Groups belong to the state rather than to the figure, so they are hooked even if the figure
    // is not there yet, and a rebuild need not touch them.
    ListenToOwnGroups();
    const Handle<AnimatedSkeleton> figure = skeletonAnimator->GetAnimationStateComponent();
    // A figure that is not built yet gets its handlers later, through OnRebuildSkeletonAnimation.
    if (figure && figure->IsBuilt()) {
        Subscribe(figure->Tracks());
    }
}

// Works whether the rebuild made new tracks or kept the old ones, as Subscribe handles both
// without doubling a handler.
void Self::OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation) {
    Subscribe(skeletonAnimation->Tracks());
}

void Self::OnDestroy() {
    if (!SkeletonAnimator()) {
        return;
    }
    SpineSkeletonAnimationStateMachineBehaviour::OnDestroy();
    // The tracks are shared and can outlive this behaviour, so handlers that point to it have to
    // come off them.
    if (_skeletonAnimationState) {
        Unsubscribe(_skeletonAnimationState);
    }
}

// Built at the moment of emission, so a track event carries the state info and layer held at that
// time, not those of the moment its animation began.
Self::OnStateInfo Self::Context() {
    return {this, Animator(), StateInfo(), LayerIndex()};
}

void Self::ListenToOwnGroups() {
    // Cleared first, so a second assignment does not make each group event come twice.
    _groupHandlers.Clear();
    ListenToGroup(OnStateEnterCommandGroup());
    ListenToGroup(OnStateExitCommandGroup());
}

// Hooks two events of the group and seven of each command: a group of three commands adds 2 + 3 *
// 7 = 23 handlers. Either group of the state may be absent.
void Self::ListenToGroup(const Ref<SpineAnimationCommandGroup>& group) {
    if (!group) {
        return;
    }
    _groupHandlers += group->OnPerformCommand().Subscribe(this, &Self::OnSpineAnimationCommandGroupPerformCommand);
    _groupHandlers += group->OnPerformCommands().Subscribe(this, &Self::OnSpineAnimationCommandGroupPerformCommands);
    // Takes the commands as they are now; one added to the group later is not heard until the
    // groups are hooked again.
    for (const Ref<SpineAnimationCommand>& command : group->Commands()) {
        _groupHandlers += command->OnPerform().Subscribe(this, &Self::OnSpineAnimationCommandPerform);
        _groupHandlers += command->OnStart().Subscribe(this, &Self::OnSpineAnimationCommandAnimationStart);
        _groupHandlers += command->OnInterrupt().Subscribe(this, &Self::OnSpineAnimationCommandAnimationInterrupt);
        _groupHandlers += command->OnEnd().Subscribe(this, &Self::OnSpineAnimationCommandAnimationEnd);
        _groupHandlers += command->OnDispose().Subscribe(this, &Self::OnSpineAnimationCommandAnimationDispose);
        _groupHandlers += command->OnComplete().Subscribe(this, &Self::OnSpineAnimationCommandAnimationComplete);
        // This handler breaks the naming pattern of the others; it feeds the stream behind
        // OnSpineAnimationCommandAnimationEventAsObservable.
        _groupHandlers += command->OnEvent().Subscribe(this, &Self::OnSpineEventAnimationCommandAnimationEvent);
    }
}

// Streams.

Observable<Self::OnStateInfo> Self::OnStateEnterAsObservable() {
    return _onStateEnter.Get();
}

Observable<Self::OnStateInfo> Self::OnStateExitAsObservable() {
    return _onStateExit.Get();
}

// This and the other track streams can be had whatever the observables setting says, but one whose
// event is not hooked stays silent.
Observable<Self::OnSpineTrackEntryStateInfo> Self::OnSpineAnimationStartAsObservable() {
    return _onSpineAnimationStart.Get();
}

Observable<Self::OnSpineTrackEntryStateInfo> Self::OnSpineAnimationInterruptAsObservable() {
    return _onSpineAnimationInterrupt.Get();
}

Observable<Self::OnSpineTrackEntryStateInfo> Self::OnSpineAnimationEndAsObservable() {
    return _onSpineAnimationEnd.Get();
}

Observable<Self::OnSpineTrackEntryStateInfo> Self::OnSpineAnimationDisposeAsObservable() {
    return _onSpineAnimationDispose.Get();
}

Observable<Self::OnSpineTrackEntryStateInfo> Self::OnSpineAnimationCompleteAsObservable() {
    return _onSpineAnimationComplete.Get();
}

Observable<Self::OnSpineEventTrackEntryStateInfo> Self::OnSpineAnimationEventAsObservable() {
    return _onSpineAnimationEvent.Get();
}

// Command streams cover only the commands in this state's enter and exit groups, whereas the track
// streams report any entry on the hooked tracks.
Observable<Self::OnSpineAnimationCommandEventInfo> Self::OnSpineAnimationCommandPerformAsObservable() {
    return _onSpineAnimationCommandPerform.Get();
}

Observable<Self::OnSpineAnimationCommandEventInfo> Self::OnSpineAnimationCommandAnimationStartAsObservable() {
    return _onSpineAnimationCommandAnimationStart.Get();
}

Observable<Self::OnSpineAnimationCommandEventInfo> Self::OnSpineAnimationCommandAnimationInterruptAsObservable() {
    return _onSpineAnimationCommandAnimationInterrupt.Get();
}

Observable<Self::OnSpineAnimationCommandEventInfo> Self::OnSpineAnimationCommandAnimationEndAsObservable() {
    return _onSpineAnimationCommandAnimationEnd.Get();
}

Observable<Self::OnSpineAnimationCommandEventInfo> Self::OnSpineAnimationCommandAnimationDisposeAsObservable() {
    return _onSpineAnimationCommandAnimationDispose.Get();
}

Observable<Self::OnSpineAnimationCommandEventInfo> Self::OnSpineAnimationCommandAnimationCompleteAsObservable() {
    return _onSpineAnimationCommandAnimationComplete.Get();
}

Observable<Self::OnSpineEventAnimationCommandEventInfo> Self::OnSpineAnimationCommandAnimationEventAsObservable() {
    return _onSpineAnimationCommandAnimationEvent.Get();
}

Observable<Self::OnSpineAnimationCommandGroupPerformCommandInfo>
Self::OnSpineAnimationCommandGroupPerformCommandAsObservable() {
    return _onSpineAnimationCommandGroupPerformCommand.Get();
}

Observable<Self::OnSpineAnimationCommandGroupPerformCommandsInfo>
Self::OnSpineAnimationCommandGroupPerformCommandsAsObservable() {
    return _onSpineAnimationCommandGroupPerformCommands.Get();
}

// Feeders.

void Self::OnSpineAnimationStart(const Ref<TrackEntry>& trackEntry) {
    // The item is passed as a callable, which leaves it to Emit when to build it. It captures by
    // reference, so it is valid only until this method returns.
    _onSpineAnimationStart.Emit([&] { return OnSpineTrackEntryStateInfo{Context(), trackEntry}; });
}

void Self::OnSpineAnimationInterrupt(const Ref<TrackEntry>& trackEntry) {
    _onSpineAnimationInterrupt.Emit([&] { return OnSpineTrackEntryStateInfo{Context(), trackEntry}; });
}

void Self::OnSpineAnimationEnd(const Ref<TrackEntry>& trackEntry) {
    _onSpineAnimationEnd.Emit([&] { return OnSpineTrackEntryStateInfo{Context(), trackEntry}; });
}

void Self::OnSpineAnimationDispose(const Ref<TrackEntry>& trackEntry) {
    _onSpineAnimationDispose.Emit([&] { return OnSpineTrackEntryStateInfo{Context(), trackEntry}; });
}

void Self::OnSpineAnimationComplete(const Ref<TrackEntry>& trackEntry) {
    _onSpineAnimationComplete.Emit([&] { return OnSpineTrackEntryStateInfo{Context(), trackEntry}; });
}

void Self::OnSpineAnimationEvent(const Ref<TrackEntry>& trackEntry, const SkeletonEvent& event) {
    // The inner braces fill the part this info shares with the other track streams; the event is
    // added after it.
    _onSpineAnimationEvent.Emit([&] { return OnSpineEventTrackEntryStateInfo{{Context(), trackEntry}, event}; });
}

void Self::OnSpineAnimationCommandAnimationStart(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e) {
    // The command's own info is passed on whole, with the state's context put in front. If the
    // command plays on the hooked tracks, the same start can also appear in the track stream.
    _onSpineAnimationCommandAnimationStart.Emit([&] { return OnSpineAnimationCommandEventInfo{Context(), e}; });
}

void Self::OnSpineAnimationCommandAnimationInterrupt(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e) {
    _onSpineAnimationCommandAnimationInterrupt.Emit([&] { return OnSpineAnimationCommandEventInfo{Context(), e}; });
}

void Self::OnSpineAnimationCommandAnimationEnd(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e) {
    _onSpineAnimationCommandAnimationEnd.Emit([&] { return OnSpineAnimationCommandEventInfo{Context(), e}; });
}

void Self::OnSpineAnimationCommandAnimationDispose(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e) {
    _onSpineAnimationCommandAnimationDispose.Emit([&] { return OnSpineAnimationCommandEventInfo{Context(), e}; });
}

void Self::OnSpineAnimationCommandAnimationComplete(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e) {
    _onSpineAnimationCommandAnimationComplete.Emit([&] { return OnSpineAnimationCommandEventInfo{Context(), e}; });
}

void Self::OnSpineEventAnimationCommandAnimationEvent(const SpineAnimationCommand::OnSpineEventTrackEntryEventInfo& e) {
    _onSpineAnimationCommandAnimationEvent.Emit([&] { return OnSpineEventAnimationCommandEventInfo{Context(), e}; });
}

// Carries the same type of info as the start of a command's animation, so only the stream tells a
// subscriber which of the two happened.
void Self::OnSpineAnimationCommandPerform(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e) {
    _onSpineAnimationCommandPerform.Emit([&] { return OnSpineAnimationCommandEventInfo{Context(), e}; });
}

void Self::OnSpineAnimationCommandGroupPerformCommand(
    const SpineAnimationCommandGroup::OnSpineAnimationCommandEventInfo& e) {
    _onSpineAnimationCommandGroupPerformCommand.Emit(
        [&] { return OnSpineAnimationCommandGroupPerformCommandInfo{Context(), e}; });
}

// Reports the group's commands together, where the feeder above reports one command; a subscriber
// to both hears of the same run at both levels.
void Self::OnSpineAnimationCommandGroupPerformCommands(
    const SpineAnimationCommandGroup::OnSpineAnimationCommandsEventInfo& e) {
    _onSpineAnimationCommandGroupPerformCommands.Emit(
        [&] { return OnSpineAnimationCommandGroupPerformCommandsInfo{Context(), e}; });
}

} // namespace Quill::SpineExtensions
