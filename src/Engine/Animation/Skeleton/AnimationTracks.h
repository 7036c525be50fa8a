#pragma once

#include "Engine/Animation/Skeleton/SkeletonClip.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Quill::Engine {

class Skeleton;

/// The animation state of one figure. Each track plays one entry at a time over the tracks below it, and mixes from
/// entry to entry.
///
/// Events are raised once the call that caused them has finished its work, so a handler may change the tracks. What
/// it causes in turn is raised after it has returned. An unknown clip name or a negative track is an `ArgumentError`.
class AnimationTracks final : public Object {
public:
    explicit AnimationTracks(Ref<SkeletonData> data);

    const Ref<SkeletonData>& Data() const { return _data; }

    /// Plays the clip at once, and drops what was queued.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    Ref<TrackEntry> SetAnimation(int track, const Ref<SkeletonClip>& clip, bool loop);

    /// Plays the clip after the last entry of the track: when that one's track time reaches a positive `delay`, or
    /// else when it completes, less the mix and plus the delay. On an empty track it is current at once, and waits.
    Ref<TrackEntry> QueueAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    Ref<TrackEntry> QueueAnimation(int track, const Ref<SkeletonClip>& clip, bool loop, float delay = 0.0f);

    /// Mixes the track back to the setup pose. Unless something is queued by then, the track is empty afterwards.
    Ref<TrackEntry> SetEmpty(int track, float mixDuration);
    Ref<TrackEntry> QueueEmpty(int track, float mixDuration, float delay = 0.0f);
    void SetAllEmpty(float mixDuration);

    /// Stops the track dead. The figure stays as the track left it.
    void ClearTrack(int track);
    void ClearTracks();

    /// None on an empty track.
    Ref<TrackEntry> Current(int track) const;

    /// The current entries, in the order of their tracks.
    std::vector<Ref<TrackEntry>> Entries() const;

    /// Lets time pass, and raises what happens in it.
    void Advance(float seconds);

    /// Poses a skeleton of the same data. It raises nothing.
    void Apply(Skeleton& skeleton);

    /// The events of all entries.
    TrackEvents& Events() { return _events; }

private:
    struct Track {
        Ref<TrackEntry> current;
        std::deque<Ref<TrackEntry>> queue;
    };

    /// An event that is yet to be raised: one of the plain ones, or else one of the entry's clip.
    struct Notice {
        Ref<TrackEntry> entry;
        TrackEvents::EntryEvent TrackEvents::* event = nullptr;
        const SkeletonEvent* keyed = nullptr;
    };

    Track& TrackAt(int index);
    Ref<TrackEntry> Set(int index, const Ref<SkeletonClip>& clip, bool loop, std::optional<float> mixDuration);
    Ref<TrackEntry> Queue(int index, const Ref<SkeletonClip>& clip, bool loop, float delay,
                          std::optional<float> mixDuration);
    void MakeCurrent(Track& track, const Ref<TrackEntry>& entry);
    void DropQueue(Track& track);
    void Clear(Track& track);

    void AdvanceTrack(Track& track, float seconds);
    static bool IsHandOverDue(const Track& track, float seconds);

    /// Plays on to where the next entry takes over, and returns how long that took.
    float HandOver(Track& track);
    void AdvanceMix(TrackEntry& entry, float seconds);
    void FinishMixes(TrackEntry& entry);
    void Play(TrackEntry& entry, float seconds, bool raisesKeyedEvents);
    void NoteKeyedEvents(TrackEntry& entry);
    void NoteCompletion(TrackEntry& entry, float time);
    void End(TrackEntry& entry);
    void RaiseNotices();

    Ref<SkeletonData> _data;
    Ref<SkeletonClip> _emptyClip;
    std::map<int, Track> _tracks;
    /// Clips that have mixed out since the last `Apply`, whose last traces are still in the pose.
    std::vector<Ref<SkeletonClip>> _mixedOutClips;
    std::vector<Notice> _notices;
    bool _isRaising = false;
    TrackEvents _events;
};

} // namespace Quill::Engine
