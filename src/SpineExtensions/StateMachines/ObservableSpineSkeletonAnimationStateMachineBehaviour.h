/*
 * Describes a state behaviour that turns the callbacks of its base, of the figure's tracks and of
 * its own command groups into streams. Each kind of event has a handler, a stream field and a
 * getter; the getter creates the stream's subject, and a raise builds its record only if that
 * subject exists. All record types extend the same context record, so a subscriber to any stream
 * learns the behaviour, animator, state and layer as well. Track handlers and group handlers are
 * held as two separate sets of subscriptions, and the tracks listened to are kept so that they can
 * be told from others.
 */
#pragma once

#include "SpineExtensions/StateMachines/SpineSkeletonAnimationStateMachineBehaviour.h"

#include <cstdint>
#include <memory>

namespace Quill::SpineExtensions {

/// A state behaviour that also tells, as streams, what happens while its state is active: the state's entry and exit,
/// the figure's track events and the events of its command groups. Each stream exists from the first request for it;
/// until then nothing is built for it.
class ObservableSpineSkeletonAnimationStateMachineBehaviour : public SpineSkeletonAnimationStateMachineBehaviour {
public:
    /// Which of the figure's track events it listens to.
    enum class EmitFlags : std::int16_t {
        // The values from 1 to 32 are single bits, so they can be combined: start and end events
        // together are 1 + 4 = 5.
        None = 0,
        StartEvents = 1,
        InterruptEvents = 2,
        EndEvents = 4,
        DisposeEvents = 8,
        CompleteEvents = 16,
        UserDefinedEvents = 32,
        // The sum of the six bits, 1 + 2 + 4 + 8 + 16 + 32. A seventh flag would be 64 and would
        // raise this to 127.
        All = 63,
    };

    /// Each record tells where it comes from: the behaviour and the animator's last call.
    struct OnStateInfo {
        Handle<ObservableSpineSkeletonAnimationStateMachineBehaviour> behaviour;
        Handle<Engine::Animator> animator;
        // Held by value, so a record that a subscriber keeps still names its own state after the
        // behaviour has heard of another one.
        AnimatorStateInfo stateInfo;
        int layerIndex = 0;
    };

    // Five streams share this type: start, interrupt, end, dispose and complete. It has no field
    // for the kind of event, so a subscriber that merges them must note which stream a record came
    // from.
    struct OnSpineTrackEntryStateInfo : OnStateInfo {
        Ref<TrackEntry> trackEntry;
    };

    // User-defined events need the event beside the entry, because one entry can raise many
    // different ones.
    struct OnSpineEventTrackEntryStateInfo : OnSpineTrackEntryStateInfo {
        SkeletonEvent event;
    };

    // Used for a command's perform stream as well as for the start, interrupt, end, dispose and
    // complete of the animation it plays.
    struct OnSpineAnimationCommandEventInfo : OnStateInfo {
        SpineAnimationCommand::OnSpineTrackEntryEventInfo animationCommandInfo;
    };

    struct OnSpineEventAnimationCommandEventInfo : OnStateInfo {
        SpineAnimationCommand::OnSpineEventTrackEntryEventInfo animationCommandInfo;
    };

    // Carries the group's event for a single command; the record below carries the one for its
    // commands as a whole.
    struct OnSpineAnimationCommandGroupPerformCommandInfo : OnStateInfo {
        SpineAnimationCommandGroup::OnSpineAnimationCommandEventInfo animationCommandInfo;
    };

    struct OnSpineAnimationCommandGroupPerformCommandsInfo : OnStateInfo {
        SpineAnimationCommandGroup::OnSpineAnimationCommandsEventInfo animationCommandsInfo;
    };

    static void Describe(TypeBuilder<ObservableSpineSkeletonAnimationStateMachineBehaviour>& type);

    /// The groups run first, so a subscriber sees the state entered with its commands performed.
    void OnStateEnter(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    EmitFlags SkeletonAnimationObservables() const { return _skeletonAnimationObservables; }
    /// The tracks whose events it listens to, if any.
    const Ref<AnimationTracks>& SkeletonAnimationState() const { return _skeletonAnimationState; }

    /// Listens to these tracks, and to no others.
    void Subscribe(const Ref<AnimationTracks>& animationState);
    void Unsubscribe(const Ref<AnimationTracks>& animationState);

    // The getters are not const because the first call creates the subject. Nothing raised before
    // that call is kept, so a subscriber that needs the first entry must ask before the animator
    // enters the state.
    Observable<OnStateInfo> OnStateEnterAsObservable();
    Observable<OnStateInfo> OnStateExitAsObservable();
    Observable<OnSpineTrackEntryStateInfo> OnSpineAnimationStartAsObservable();
    Observable<OnSpineTrackEntryStateInfo> OnSpineAnimationInterruptAsObservable();
    Observable<OnSpineTrackEntryStateInfo> OnSpineAnimationEndAsObservable();
    Observable<OnSpineTrackEntryStateInfo> OnSpineAnimationDisposeAsObservable();
    Observable<OnSpineTrackEntryStateInfo> OnSpineAnimationCompleteAsObservable();
    Observable<OnSpineEventTrackEntryStateInfo> OnSpineAnimationEventAsObservable();
    Observable<OnSpineAnimationCommandEventInfo> OnSpineAnimationCommandPerformAsObservable();
    Observable<OnSpineAnimationCommandEventInfo> OnSpineAnimationCommandAnimationStartAsObservable();
    Observable<OnSpineAnimationCommandEventInfo> OnSpineAnimationCommandAnimationInterruptAsObservable();
    Observable<OnSpineAnimationCommandEventInfo> OnSpineAnimationCommandAnimationEndAsObservable();
    Observable<OnSpineAnimationCommandEventInfo> OnSpineAnimationCommandAnimationDisposeAsObservable();
    Observable<OnSpineAnimationCommandEventInfo> OnSpineAnimationCommandAnimationCompleteAsObservable();
    Observable<OnSpineEventAnimationCommandEventInfo> OnSpineAnimationCommandAnimationEventAsObservable();
    Observable<OnSpineAnimationCommandGroupPerformCommandInfo> OnSpineAnimationCommandGroupPerformCommandAsObservable();
    Observable<OnSpineAnimationCommandGroupPerformCommandsInfo>
    OnSpineAnimationCommandGroupPerformCommandsAsObservable();

    // What feeds the streams: the figure's tracks, and the commands and groups of this behaviour's own two groups.
    virtual void OnSpineAnimationStart(const Ref<TrackEntry>& trackEntry);
    virtual void OnSpineAnimationInterrupt(const Ref<TrackEntry>& trackEntry);
    virtual void OnSpineAnimationEnd(const Ref<TrackEntry>& trackEntry);
    virtual void OnSpineAnimationDispose(const Ref<TrackEntry>& trackEntry);
    virtual void OnSpineAnimationComplete(const Ref<TrackEntry>& trackEntry);
    virtual void OnSpineAnimationEvent(const Ref<TrackEntry>& trackEntry, const SkeletonEvent& event);
    virtual void OnSpineAnimationCommandAnimationStart(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e);
    virtual void OnSpineAnimationCommandAnimationInterrupt(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e);
    virtual void OnSpineAnimationCommandAnimationEnd(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e);
    virtual void OnSpineAnimationCommandAnimationDispose(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e);
    virtual void OnSpineAnimationCommandAnimationComplete(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e);
    virtual void
    OnSpineEventAnimationCommandAnimationEvent(const SpineAnimationCommand::OnSpineEventTrackEntryEventInfo& e);
    virtual void OnSpineAnimationCommandPerform(const SpineAnimationCommand::OnSpineTrackEntryEventInfo& e);
    virtual void
    OnSpineAnimationCommandGroupPerformCommand(const SpineAnimationCommandGroup::OnSpineAnimationCommandEventInfo& e);
    virtual void
    OnSpineAnimationCommandGroupPerformCommands(const SpineAnimationCommandGroup::OnSpineAnimationCommandsEventInfo& e);

protected:
    // The base calls this from the first enter or exit that finds the controller, before it
    // performs the command group. Tracks subscribed to at this point are therefore heard from that
    // group's first animation on. The animation delegate has not been looked up yet.
    void OnAssignedSkeletonAnimator(const Handle<SpineSkeletonController>& skeletonAnimator) override;
    // Reached through the subscription that the base makes on the controller. A rebuild can bring
    // other tracks, and handlers left on the old ones would hear nothing of the new.
    void OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation) override;
    // The base version ends the two rebuild subscriptions, so an override has to call it too.
    void OnDestroy() override;

private:
    /// A stream that is made when first asked for.
    template <class T>
    struct Stream {
        // Null means that nobody has asked for this stream yet. Once made it is never reset here,
        // so later requests share the same subject.
        std::unique_ptr<Event<T>> subject;

        Observable<T> Get() {
            if (!subject) {
                subject = std::make_unique<Event<T>>();
            }
            return *subject;
        }

        /// Builds the record only for a stream that exists.
        template <class Build>
        void Emit(Build build) const {
            // Build is a callable and not a finished record, so an event without a stream costs
            // one null check and copies no handles.
            if (subject) {
                subject->Raise(build());
            }
        }
    };

    // Fills the part that all records have in common, from what the base remembered of the
    // animator's last call.
    OnStateInfo Context();
    /// Content cannot point at a behaviour, so it listens to its own groups' events itself.
    void ListenToOwnGroups();
    void ListenToGroup(const Ref<SpineAnimationCommandGroup>& group);

    // By default no track event is selected. State, command and group streams have no bit of their
    // own here.
    EmitFlags _skeletonAnimationObservables = EmitFlags::None;
    Ref<AnimationTracks> _skeletonAnimationState;
    // Kept apart from the group handlers, so that changing tracks need not disturb the listening
    // to the behaviour's own groups.
    Subscriptions _trackHandlers;
    Subscriptions _groupHandlers;
    Stream<OnStateInfo> _onStateEnter;
    Stream<OnStateInfo> _onStateExit;
    Stream<OnSpineTrackEntryStateInfo> _onSpineAnimationStart;
    Stream<OnSpineTrackEntryStateInfo> _onSpineAnimationInterrupt;
    Stream<OnSpineTrackEntryStateInfo> _onSpineAnimationEnd;
    Stream<OnSpineTrackEntryStateInfo> _onSpineAnimationDispose;
    Stream<OnSpineTrackEntryStateInfo> _onSpineAnimationComplete;
    Stream<OnSpineEventTrackEntryStateInfo> _onSpineAnimationEvent;
    Stream<OnSpineAnimationCommandEventInfo> _onSpineAnimationCommandPerform;
    Stream<OnSpineAnimationCommandEventInfo> _onSpineAnimationCommandAnimationStart;
    Stream<OnSpineAnimationCommandEventInfo> _onSpineAnimationCommandAnimationInterrupt;
    Stream<OnSpineAnimationCommandEventInfo> _onSpineAnimationCommandAnimationEnd;
    Stream<OnSpineAnimationCommandEventInfo> _onSpineAnimationCommandAnimationDispose;
    Stream<OnSpineAnimationCommandEventInfo> _onSpineAnimationCommandAnimationComplete;
    Stream<OnSpineEventAnimationCommandEventInfo> _onSpineAnimationCommandAnimationEvent;
    Stream<OnSpineAnimationCommandGroupPerformCommandInfo> _onSpineAnimationCommandGroupPerformCommand;
    Stream<OnSpineAnimationCommandGroupPerformCommandsInfo> _onSpineAnimationCommandGroupPerformCommands;
};

// The names are listed by hand, so a new flag must be added here as well as to the enum and to
// All.
QUILL_ENUM(ObservableSpineSkeletonAnimationStateMachineBehaviour::EmitFlags, None, StartEvents, InterruptEvents,
           EndEvents, DisposeEvents, CompleteEvents, UserDefinedEvents, All);
QUILL_FLAGS(ObservableSpineSkeletonAnimationStateMachineBehaviour::EmitFlags);

} // namespace Quill::SpineExtensions
