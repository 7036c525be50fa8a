#pragma once

#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Events/Event.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimationDelegate.h"

#include <string>

namespace Quill::SpineExtensions {

/// One thing to do to a figure's tracks, as content describes it: set, queue, empty or clear.
class SpineAnimationCommand : public Object {
public:
    /// Where in its clip an animation that is set begins.
    enum class SpineTrackTimeOverride { None, AnimationEnd, Custom };

    struct OnEventInfo {
        Handle<SpineAnimationCommand> animationCommand;
    };

    struct OnSpineTrackEntryEventInfo : OnEventInfo {
        /// None for a command that made no entry.
        Ref<TrackEntry> trackEntry;
    };

    struct OnSpineEventTrackEntryEventInfo : OnSpineTrackEntryEventInfo {
        SkeletonEvent event;
    };

    static void Describe(TypeBuilder<SpineAnimationCommand>& type);

    const std::string& Key() const { return _key; }

    Observable<OnSpineTrackEntryEventInfo> OnPerform() const { return _onPerform; }

    // These tell of the command's own entries. One that is set has started before the command can listen to it.
    Observable<OnSpineTrackEntryEventInfo> OnStart() const { return _onStart; }
    Observable<OnSpineTrackEntryEventInfo> OnInterrupt() const { return _onInterrupt; }
    Observable<OnSpineTrackEntryEventInfo> OnEnd() const { return _onEnd; }
    Observable<OnSpineTrackEntryEventInfo> OnDispose() const { return _onDispose; }
    Observable<OnSpineTrackEntryEventInfo> OnComplete() const { return _onComplete; }
    Observable<OnSpineEventTrackEntryEventInfo> OnEvent() const { return _onEvent; }

    /// Gives the entry that it made or cleared, if any. A figure that is not built yet is left alone.
    virtual Ref<TrackEntry> PerformCommand(const Handle<AnimatedSkeleton>& skeleton,
                                           const Handle<ISpineSkeletonAnimationDelegate>& animationDelegate = nullptr,
                                           const std::string& commandGroupKey = {});

private:
    using Delegate = ISpineSkeletonAnimationDelegate;
    class Overrides;

    Ref<TrackEntry> Run(const Handle<AnimatedSkeleton>& skeleton, const Overrides& overrides);
    Ref<TrackEntry> SetTrack(const Handle<AnimatedSkeleton>& skeleton, int track, const Overrides& overrides);
    Ref<TrackEntry> QueueTrack(const Handle<AnimatedSkeleton>& skeleton, int track, const Overrides& overrides);
    float DrawDelay(const Overrides& overrides) const;
    float DrawLoopDelay(const Overrides& overrides, float trackTime) const;
    void RepeatAfter(TrackEntry& entry, const Handle<AnimatedSkeleton>& skeleton);
    void RecursiveLoopOnComplete(const Ref<TrackEntry>& trackEntry);
    void RelayEventsOf(TrackEntry& entry);

    std::string _key;
    SpineAnimationCommandType _type = SpineAnimationCommandType::SetTrack;
    int _trackIndex = 0;
    std::string _animationName;
    float _timeScale = 1.0f;
    bool _loop = false;
    bool _randomizeDelay = false;
    float _delay = 0.0f;
    float _minDelay = 0.0f;
    float _maxDelay = 0.0f;
    /// Makes a loop pause between its repetitions.
    bool _setLoopDelay = false;
    float _loopDelay = 0.0f;
    bool _randomizeLoopDelay = false;
    float _loopMinDelay = 0.0f;
    float _loopMaxDelay = 0.0f;
    float _mixDuration = 0.0f;
    SpineTrackTimeOverride _trackTimeOverride = SpineTrackTimeOverride::None;
    float _customTrackTime = 0.0f;
    Event<OnSpineTrackEntryEventInfo> _onPerform;
    Event<OnSpineTrackEntryEventInfo> _onStart;
    Event<OnSpineTrackEntryEventInfo> _onInterrupt;
    Event<OnSpineTrackEntryEventInfo> _onEnd;
    Event<OnSpineTrackEntryEventInfo> _onDispose;
    Event<OnSpineTrackEntryEventInfo> _onComplete;
    Event<OnSpineEventTrackEntryEventInfo> _onEvent;

    // Every repetition of a pausing loop goes by the latest of these, whichever perform began it.
    Handle<AnimatedSkeleton> _loopingSkeleton;
    Handle<Delegate> _animationDelegate;
    SpineAnimationCommandIdentifier _identifier;
};

QUILL_ENUM(SpineAnimationCommand::SpineTrackTimeOverride, None, AnimationEnd, Custom);

} // namespace Quill::SpineExtensions
