#pragma once

#include "Engine/Animation/Skeleton/SkeletonClip.h"
#include "Engine/Animation/Skeleton/SkeletonPose.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Events/Event.h"

#include <limits>
#include <optional>
#include <string>

namespace Quill::Engine {

class TrackEntry;

/// What can happen to a track entry. Each is raised on the entry first, then on the tracks that it belongs to.
struct TrackEvents {
    using EntryEvent = Event<Ref<TrackEntry>>;

    /// It has become the current entry of its track. For an entry that is set, that is before the call returns.
    EntryEvent started;
    /// Another entry has become current. This one may still be mixing out.
    EntryEvent interrupted;
    /// It will never be applied again.
    EntryEvent ended;
    /// The tracks have let go of it. An entry that was still queued gets only this.
    EntryEvent disposed;
    /// It has reached the end of its clip, or of a loop. An entry that was cut short does not complete.
    EntryEvent completed;
    /// It has passed one of its clip's events.
    Event<Ref<TrackEntry>, SkeletonEvent> keyed;
};

/// One playing of a clip on a track. It stays readable after it has been disposed.
class TrackEntry final : public Object {
public:
    TrackEntry(int trackIndex, Ref<SkeletonClip> clip, bool loop);

    int TrackIndex() const { return _trackIndex; }
    const Ref<SkeletonClip>& Clip() const { return _clip; }

    /// The name of the clip; empty for an empty entry.
    const std::string& AnimationName() const { return _clip->Name(); }

    /// Whether it stands for no animation, so that mixing to it returns the track to the setup pose.
    bool IsEmpty() const { return AnimationName().empty(); }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// How long it has played. This runs on past the end of the clip.
    float TrackTime() const { return _trackTime; }

    /// Jumps there without raising the events on the way.
    void SetTrackTime(float seconds);

    /// The time within the clip.
    float AnimationTime() const;
    float AnimationEnd() const { return _clip->Duration(); }

    /// Whether it has played through once. An empty entry always has.
    bool IsComplete() const;

    /// How long it takes to replace the entry before it.
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds; }

    /// Keeps the entry before it at full strength during the mix, in place of fading it out.
    bool HoldPrevious() const { return _holdPrevious; }
    void SetHoldPrevious(bool hold) { _holdPrevious = hold; }

    // While the entry mixes out, its events, attachments and drawing order count until the mix has got this far.
    float EventThreshold() const { return _eventThreshold; }
    void SetEventThreshold(float share) { _eventThreshold = share; }
    float AttachmentThreshold() const { return _attachmentThreshold; }
    void SetAttachmentThreshold(float share) { _attachmentThreshold = share; }
    float DrawOrderThreshold() const { return _drawOrderThreshold; }
    void SetDrawOrderThreshold(float share) { _drawOrderThreshold = share; }

    /// How strongly it overrides the lower tracks.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    TrackEvents& Events() { return _events; }

private:
    friend class AnimationTracks;

    /// How often the clip has been played through at that track time.
    int LapsAt(float time) const;

    /// The track time at which it will next reach the end of its clip; now, if it has done so for good.
    float NextCompletion() const;

    bool IsWaiting() const { return _wait > 0.0f; }

    /// From 0, when only the entry before it shows, to 1.
    float Mix() const;

    void Undo(SkeletonPose& pose, const SkeletonPose& setup) const;
    void Blend(SkeletonPose& pose);
    void Switch(SkeletonPose& pose, bool attachments, bool order) const;

    int _trackIndex;
    Ref<SkeletonClip> _clip;
    bool _loop;
    bool _holdPrevious = false;
    float _timeScale = 1.0f;
    float _trackTime = 0.0f;
    float _mixDuration = 0.0f;
    float _eventThreshold = 0.0f;
    float _attachmentThreshold = 0.0f;
    float _drawOrderThreshold = 0.0f;
    float _alpha = 1.0f;
    TrackEvents _events;

    /// While queued: the track time of the entry before it at which it takes over.
    float _handOverTime = 0.0f;
    /// While queued: the completion of the entry before it that it was timed to follow.
    std::optional<float> _followedCompletion;
    /// While current: what is left of its delay.
    float _wait = 0.0f;

    Ref<TrackEntry> _mixingFrom;
    float _mixTime = 0.0f;
    SkeletonPose _mixedOutPose;

    bool _hasPlayed = false;
    /// Events up to this track time have been raised.
    float _reportedTime = -1.0f;
    int _reportedLaps = 0;
    /// Completions after this track time are not raised, since the entry has been replaced.
    float _lastCompletion = std::numeric_limits<float>::max();
};

} // namespace Quill::Engine
