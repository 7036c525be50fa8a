/*
 * Turns one command from content into calls on a figure's tracks. A perform wraps the delegate and
 * the command's identifier, picks the operation by type and reads the values through that wrapper,
 * so a delegate can replace them at that moment. The entry that results has its events passed on
 * as the command's own. A loop with a pause is not a looping entry: each completion queues the
 * next repetition, using the figure, delegate and identifier that the command has stored.
 */
#include "SpineExtensions/Commands/SpineAnimationCommand.h"

#include "Engine/Core/Random.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineAnimationCommand, Object);

/// Puts a command's values through its delegate, if it has one.
class SpineAnimationCommand::Overrides {
public:
    Overrides(Handle<Delegate> delegate, SpineAnimationCommandIdentifier identifier)
        : _delegate(std::move(delegate)), _identifier(std::move(identifier)) {}

    // T is deduced from both the operation and the value, so the two must agree exactly: an int
    // field cannot go through a float operation. The call through the member pointer is still
    // virtual, so a derived delegate's version answers. Without a delegate the value comes back
    // unchanged.
    template <class T>
    T Of(T (Delegate::*ask)(const SpineAnimationCommandIdentifier&, T), const T& value) const {
        return _delegate ? (_delegate.Get()->*ask)(_identifier, value) : value;
    }

private:
    Handle<Delegate> _delegate;
    // A copy, so another perform of the same command during this one does not change which command
    // the delegate is asked about.
    SpineAnimationCommandIdentifier _identifier;
};

// The strings are the names that content uses, so renaming one cuts off the content that has it.
// The figure, delegate and identifier of a running loop are left out, since they are state and not
// content.
void SpineAnimationCommand::Describe(TypeBuilder<SpineAnimationCommand>& type) {
    type.Field<&SpineAnimationCommand::_key>("key")
        .Field<&SpineAnimationCommand::_type>("type")
        .Field<&SpineAnimationCommand::_trackIndex>("trackIndex")
        .Field<&SpineAnimationCommand::_animationName>("animationName")
        .Field<&SpineAnimationCommand::_timeScale>("timeScale")
        .Field<&SpineAnimationCommand::_loop>("loop")
        .Field<&SpineAnimationCommand::_randomizeDelay>("randomizeDelay")
        .Field<&SpineAnimationCommand::_delay>("delay")
        .Field<&SpineAnimationCommand::_minDelay>("minDelay")
        .Field<&SpineAnimationCommand::_maxDelay>("maxDelay")
        .Field<&SpineAnimationCommand::_setLoopDelay>("setLoopDelay")
        .Field<&SpineAnimationCommand::_loopDelay>("loopDelay")
        .Field<&SpineAnimationCommand::_randomizeLoopDelay>("randomizeLoopDelay")
        .Field<&SpineAnimationCommand::_loopMinDelay>("loopMinDelay")
        .Field<&SpineAnimationCommand::_loopMaxDelay>("loopMaxDelay")
        .Field<&SpineAnimationCommand::_mixDuration>("mixDuration")
        .Field<&SpineAnimationCommand::_trackTimeOverride>("trackTimeOverride")
        .Field<&SpineAnimationCommand::_customTrackTime>("customTrackTime")
        .Field<&SpineAnimationCommand::_onPerform>("onPerform")
        .Field<&SpineAnimationCommand::_onStart>("onStart")
        .Field<&SpineAnimationCommand::_onInterrupt>("onInterrupt")
        .Field<&SpineAnimationCommand::_onEnd>("onEnd")
        .Field<&SpineAnimationCommand::_onDispose>("onDispose")
        .Field<&SpineAnimationCommand::_onComplete>("onComplete")
        .Field<&SpineAnimationCommand::_onEvent>("onEvent");
}

Ref<TrackEntry> SpineAnimationCommand::PerformCommand(const Handle<AnimatedSkeleton>& skeleton,
                                                      const Handle<ISpineSkeletonAnimationDelegate>& animationDelegate,
                                                      const std::string& commandGroupKey) {
    // Returns before anything is stored or raised, so listeners hear nothing of a command that
    // could not run.
    if (!skeleton || !skeleton->Tracks()) {
        return nullptr;
    }
    // Stored because the repetitions of a pausing loop are queued after this call has returned.
    // This has to come before the wrapper below is made, which copies the identifier.
    if (animationDelegate) {
        _animationDelegate = animationDelegate;
        _identifier = {commandGroupKey, _key};
    }
    const Ref<TrackEntry> entry = Run(skeleton, Overrides(animationDelegate, _identifier));
    if (entry) {
        RelayEventsOf(*entry);
    }
    // Raised for commands without an entry too, such as one that clears all tracks; the entry is
    // then null.
    _onPerform.Raise({{this}, entry});
    return entry;
}

// Type and track are asked of the delegate for every command, even one that concerns all tracks.
// The other values are asked for only in the branches that use them.
Ref<TrackEntry> SpineAnimationCommand::Run(const Handle<AnimatedSkeleton>& skeleton, const Overrides& overrides) {
    const SpineAnimationCommandType type = overrides.Of(&Delegate::OverrideType, _type);
    const int track = overrides.Of(&Delegate::OverrideTrackIndex, _trackIndex);
    const Ref<AnimationTracks> tracks = skeleton->Tracks();
    switch (type) {
    case SpineAnimationCommandType::SetTrack:
        return SetTrack(skeleton, track, overrides);
    case SpineAnimationCommandType::SetTrackEmpty:
        return tracks->SetEmpty(track, overrides.Of(&Delegate::OverrideMixDuration, _mixDuration));
    case SpineAnimationCommandType::QueueTrack:
        return QueueTrack(skeleton, track, overrides);
    case SpineAnimationCommandType::QueueTrackEmpty: {
        const float delay = DrawDelay(overrides);
        return tracks->QueueEmpty(track, overrides.Of(&Delegate::OverrideMixDuration, _mixDuration), delay);
    }
    case SpineAnimationCommandType::ClearTrack: {
        // Read before the clear, because afterwards the track no longer holds it. It is null if
        // nothing was playing there.
        const Ref<TrackEntry> cleared = tracks->Current(track);
        tracks->ClearTrack(track);
        return cleared;
    }
    case SpineAnimationCommandType::ClearAllTracks:
        tracks->ClearTracks();
        break;
    case SpineAnimationCommandType::SetAllTracksEmpty:
        tracks->SetAllEmpty(overrides.Of(&Delegate::OverrideMixDuration, _mixDuration));
        break;
    }
    // Commands for all tracks have no single entry to give back, so no events are passed on for
    // them.
    return nullptr;
}

Ref<TrackEntry> SpineAnimationCommand::SetTrack(const Handle<AnimatedSkeleton>& skeleton, int track,
                                                const Overrides& overrides) {
    const bool loop = overrides.Of(&Delegate::OverrideLoop, _loop);
    const bool pauses = overrides.Of(&Delegate::OverrideSetLoopDelay, _setLoopDelay);
    const std::string name = overrides.Of(&Delegate::OverrideAnimationName, _animationName);
    const float timeScale = overrides.Of(&Delegate::OverrideTimeScale, _timeScale);

    // A loop that pauses is played once here and repeated by hand, since a looping entry would
    // start again without a gap. Loop with pause passes false, loop without pause passes true, and
    // a pause without a loop changes nothing.
    const Ref<TrackEntry> entry = skeleton->Tracks()->SetAnimation(track, name, loop && !pauses);
    if (loop && pauses) {
        RepeatAfter(*entry, skeleton);
    }
    entry->SetTimeScale(timeScale);
    // These two settings come from the command alone; the delegate is not asked. AnimationEnd puts
    // the entry at the end of its clip, Custom uses the given time without limiting it to the
    // clip's length, and None leaves the entry where it began.
    if (_trackTimeOverride == SpineTrackTimeOverride::AnimationEnd) {
        entry->SetTrackTime(entry->AnimationEnd());
    } else if (_trackTimeOverride == SpineTrackTimeOverride::Custom) {
        entry->SetTrackTime(_customTrackTime);
    }
    return entry;
}

Ref<TrackEntry> SpineAnimationCommand::QueueTrack(const Handle<AnimatedSkeleton>& skeleton, int track,
                                                  const Overrides& overrides) {
    const float delay = DrawDelay(overrides);
    const bool loop = overrides.Of(&Delegate::OverrideLoop, _loop);
    const bool pauses = overrides.Of(&Delegate::OverrideSetLoopDelay, _setLoopDelay);
    const std::string name = overrides.Of(&Delegate::OverrideAnimationName, _animationName);

    // The same split as in SetTrack: a pausing loop is queued as a single run, and its completion
    // queues the next one.
    const Ref<TrackEntry> entry = skeleton->Tracks()->QueueAnimation(track, name, loop && !pauses, delay);
    if (loop && pauses) {
        RepeatAfter(*entry, skeleton);
    }
    return entry;
}

// Draws anew on each call, so performing the same command twice can give different delays. With
// randomizing on, a minimum of 0.5 and a maximum of 1.5 give a value in that range and the fixed
// delay is ignored.
float SpineAnimationCommand::DrawDelay(const Overrides& overrides) const {
    const bool randomize = overrides.Of(&Delegate::OverrideRandomizeDelay, _randomizeDelay);
    const float delay = overrides.Of(&Delegate::OverrideDelay, _delay);
    const float min = overrides.Of(&Delegate::OverrideMinDelay, _minDelay);
    const float max = overrides.Of(&Delegate::OverrideMaxDelay, _maxDelay);
    return randomize ? Random::Shared().Range(min, max) : delay;
}

// With a loop delay of 0.5 and an entry that completes at track time 2, the result is 2.5. With
// randomizing between 0.2 and 0.6 it is drawn between 2.2 and 2.6.
float SpineAnimationCommand::DrawLoopDelay(const Overrides& overrides, float trackTime) const {
    const bool randomize = overrides.Of(&Delegate::OverrideRandomizeLoopDelay, _randomizeLoopDelay);
    const float delay = overrides.Of(&Delegate::OverrideLoopDelay, _loopDelay);
    const float min = overrides.Of(&Delegate::OverrideLoopMinDelay, _loopMinDelay);
    const float max = overrides.Of(&Delegate::OverrideLoopMaxDelay, _loopMaxDelay);
    // A queue's delay counts from the start of the entry before it, and the pause from its completion.
    return randomize ? Random::Shared().Range(min + trackTime, max + trackTime) : delay + trackTime;
}

// The entry must not loop by itself, as the repetition is queued on its completion. Both kinds of
// caller pass false for its loop.
void SpineAnimationCommand::RepeatAfter(TrackEntry& entry, const Handle<AnimatedSkeleton>& skeleton) {
    _loopingSkeleton = skeleton;
    entry.Events().completed.Subscribe(this, &SpineAnimationCommand::RecursiveLoopOnComplete);
}

void SpineAnimationCommand::RecursiveLoopOnComplete(const Ref<TrackEntry>& trackEntry) {
    // Dropped first, so that one entry leads to at most one repetition. The new entry gets a
    // subscription of its own below.
    trackEntry->Events().completed.Unsubscribe(this, &SpineAnimationCommand::RecursiveLoopOnComplete);
    // Without a figure there is nothing to queue on, and the loop ends here.
    if (!_loopingSkeleton) {
        return;
    }
    const Overrides overrides(_animationDelegate, _identifier);
    const float delay = DrawLoopDelay(overrides, trackEntry->TrackTime());
    // Name, track and pause are asked for again at each repetition, so a delegate whose answer has
    // changed takes effect from the next one. Whether to loop is not asked again: the chain goes
    // on for as long as its entries complete.
    const std::string name = overrides.Of(&Delegate::OverrideAnimationName, _animationName);
    const int track = overrides.Of(&Delegate::OverrideTrackIndex, _trackIndex);

    const Ref<TrackEntry> repetition = _loopingSkeleton->Tracks()->QueueAnimation(track, name, false, delay);
    RepeatAfter(*repetition, _loopingSkeleton);
    // Each repetition is a new entry, so without this the command's events would fall silent after
    // the first run.
    RelayEventsOf(*repetition);
}

void SpineAnimationCommand::RelayEventsOf(TrackEntry& entry) {
    const auto relay = [this](const TrackEvents::EntryEvent& from, const Event<OnSpineTrackEntryEventInfo>& to) {
        // The target is captured by reference, which holds after this function returns because it
        // is a member of the command and not a local.
        from.Subscribe(this, [this, &to](const Ref<TrackEntry>& sender) { to.Raise({{this}, sender}); });
    };
    const TrackEvents& events = entry.Events();
    relay(events.started, _onStart);
    relay(events.interrupted, _onInterrupt);
    relay(events.disposed, _onDispose);
    relay(events.ended, _onEnd);
    relay(events.completed, _onComplete);
    // Subscribed separately because this event also carries the keyed event's data, which the
    // shared helper has no place for.
    events.keyed.Subscribe(this, [this](const Ref<TrackEntry>& sender, const SkeletonEvent& event) {
        _onEvent.Raise({{{this}, sender}, event});
    });
}

} // namespace Quill::SpineExtensions
