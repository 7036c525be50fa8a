/*
 * Plays clips on numbered tracks, each with a current entry, a queue behind it and a chain of
 * older entries that it is still mixing from. `Advance` moves time on, hands over to queued
 * entries and ends finished mixes; `Apply` writes the outcome into a skeleton's pose. Changes do
 * not call handlers directly: they add to `_notices`, and the public methods end with
 * `RaiseNotices`, once the tracks are consistent again. Handlers may therefore call back into this
 * object.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"

#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Function.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace Quill::Engine {

AnimationTracks::AnimationTracks(Ref<SkeletonData> data)
    : _data(std::move(data)), _emptyClip(New<SkeletonClip>("", 0.0f)) {
    // Taken as the figure is made, which takes memory anyway, rather than in the frame of its first end of a clip,
    // which took none else: a patron who comes made one quiet frame allocate for each of these.
    _notices.reserve(8);
    _mixedOutClips.reserve(4);
}

Ref<TrackEntry> AnimationTracks::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, _data->GetClip(name), loop);
}

Ref<TrackEntry> AnimationTracks::SetAnimation(int track, const Ref<SkeletonClip>& clip, bool loop) {
    const Ref<TrackEntry> entry = Set(track, clip, loop, std::nullopt);
    RaiseNotices();
    return entry;
}

Ref<TrackEntry> AnimationTracks::QueueAnimation(int track, std::string_view name, bool loop, float delay) {
    return QueueAnimation(track, _data->GetClip(name), loop, delay);
}

Ref<TrackEntry> AnimationTracks::QueueAnimation(int track, const Ref<SkeletonClip>& clip, bool loop, float delay) {
    const Ref<TrackEntry> entry = Queue(track, clip, loop, delay, std::nullopt);
    RaiseNotices();
    return entry;
}

// Mixes what is playing out towards a clip without length. Once that mix is over and nothing is
// queued, `AdvanceTrack` clears the track.
Ref<TrackEntry> AnimationTracks::SetEmpty(int track, float mixDuration) {
    const Ref<TrackEntry> entry = Set(track, _emptyClip, false, mixDuration);
    RaiseNotices();
    return entry;
}

Ref<TrackEntry> AnimationTracks::QueueEmpty(int track, float mixDuration, float delay) {
    const Ref<TrackEntry> entry = Queue(track, _emptyClip, false, delay, mixDuration);
    RaiseNotices();
    return entry;
}

void AnimationTracks::SetAllEmpty(float mixDuration) {
    // `Entries` returns a copy, so replacing the current entries does not disturb the loop. Tracks
    // on which nothing plays are left alone.
    for (const Ref<TrackEntry>& entry : Entries()) {
        Set(entry->TrackIndex(), _emptyClip, false, mixDuration);
    }
    RaiseNotices();
}

void AnimationTracks::ClearTrack(int track) {
    Clear(TrackAt(track));
    RaiseNotices();
}

void AnimationTracks::ClearTracks() {
    for (auto& [index, track] : _tracks) {
        Clear(track);
    }
    RaiseNotices();
}

Ref<TrackEntry> AnimationTracks::Current(int track) const {
    // Uses `find`, so that asking about a track does not create it.
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.current;
}

std::vector<Ref<TrackEntry>> AnimationTracks::Entries() const {
    std::vector<Ref<TrackEntry>> entries;
    for (const auto& [index, track] : _tracks) {
        if (track.current) {
            entries.push_back(track.current);
        }
    }
    return entries;
}

AnimationTracks::Track& AnimationTracks::TrackAt(int index) {
    if (index < 0) {
        throw ArgumentError(fmt::format("There is no animation track {}.", index));
    }
    // Creates the track on first use.
    return _tracks[index];
}

Ref<TrackEntry> AnimationTracks::Set(int index, const Ref<SkeletonClip>& clip, bool loop,
                                     std::optional<float> mixDuration) {
    if (!clip) {
        throw ArgumentError("A track needs a clip to play.");
    }
    Track& track = TrackAt(index);
    DropQueue(track);
    const Ref<TrackEntry> entry = New<TrackEntry>(index, clip, loop);
    // Links the previous entry as the one to mix from, which the lines below then correct.
    MakeCurrent(track, entry);

    // Nobody has seen an entry that never played, so the mix starts from whatever came before that one.
    if (const Ref<TrackEntry> unseen = entry->_mixingFrom; unseen && !unseen->_hasPlayed) {
        // If B and then C are set over a playing A before time advances, C mixes straight from A,
        // and B ends without having been shown.
        entry->_mixingFrom = std::exchange(unseen->_mixingFrom, nullptr);
        End(*unseen);
    }
    const Ref<TrackEntry>& previous = entry->_mixingFrom;
    // Comes after the correction above, so the duration is looked up for the pair that really
    // mixes: A to C in that example. With nothing to mix from, it is zero.
    entry->_mixDuration = mixDuration.value_or(previous ? _data->MixBetween(*previous->_clip, *clip) : 0.0f);
    return entry;
}

Ref<TrackEntry> AnimationTracks::Queue(int index, const Ref<SkeletonClip>& clip, bool loop, float delay,
                                       std::optional<float> mixDuration) {
    Track& track = TrackAt(index);
    // With nothing to wait for, the entry becomes current at once and the delay is a plain wait. A
    // missing clip also goes this way, to let `Set` throw.
    if (!track.current || !clip) {
        const Ref<TrackEntry> entry = Set(index, clip, loop, mixDuration);
        entry->_wait = delay;
        return entry;
    }

    const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
    const Ref<TrackEntry> entry = New<TrackEntry>(index, clip, loop);
    entry->_mixDuration = mixDuration.value_or(_data->MixBetween(*last._clip, *clip));
    if (delay > 0.0f) {
        entry->_handOverTime = delay;
    } else {
        // Hand-over times are in the track time of the entry before. If that one completes at 2.0
        // and the mix takes 0.2, a delay of 0 hands over at 1.8, so that the mix ends with the
        // clip, and -0.3 hands over at 1.5. A positive delay is used as the track time itself.
        entry->_handOverTime = last.NextCompletion() - entry->_mixDuration + delay;
    }
    if (delay == 0.0f) {
        // The hand-over comes before this completion by the length of the mix. Noting it lets the
        // earlier entry still report it while it is mixed out.
        entry->_followedCompletion = last.NextCompletion();
    }
    track.queue.push_back(entry);
    return entry;
}

void AnimationTracks::MakeCurrent(Track& track, const Ref<TrackEntry>& entry) {
    if (const Ref<TrackEntry> previous = track.current) {
        // Caps the time up to which the outgoing entry may report completions. Track time never
        // falls below zero, so -1 lies before all of it.
        previous->_lastCompletion = entry->_followedCompletion.value_or(-1.0f);
        entry->_mixingFrom = previous;
        _notices.push_back({previous, &TrackEvents::interrupted});
    }
    track.current = entry;
    _notices.push_back({entry, &TrackEvents::started});
}

void AnimationTracks::DropQueue(Track& track) {
    for (const Ref<TrackEntry>& entry : track.queue) {
        // Queued entries never started, so they are disposed without being interrupted or ended.
        _notices.push_back({entry, &TrackEvents::disposed});
    }
    track.queue.clear();
}

void AnimationTracks::Clear(Track& track) {
    Ref<TrackEntry> entry = std::exchange(track.current, nullptr);
    // Ends the whole chain, from the current entry back to the oldest still mixing. These clips
    // are not added to `_mixedOutClips`, so the next `Apply` does not undo them on this account.
    while (entry) {
        End(*entry);
        entry = std::exchange(entry->_mixingFrom, nullptr);
    }
    DropQueue(track);
}

void AnimationTracks::End(TrackEntry& entry) {
    _notices.push_back({&entry, &TrackEvents::ended});
    _notices.push_back({&entry, &TrackEvents::disposed});
}

void AnimationTracks::Advance(float seconds) {
    for (auto& [index, track] : _tracks) {
        if (track.current) {
            AdvanceTrack(track, seconds);
        }
    }
    // Raised after the loop, since a handler may start a new track and so change the map being
    // walked.
    RaiseNotices();
}

void AnimationTracks::AdvanceTrack(Track& track, float seconds) {
    if (track.current->IsWaiting()) {
        track.current->_wait -= seconds;
        if (track.current->IsWaiting()) {
            return;
        }
        // What is left after the wait is played in this frame: a wait of 0.1 in a frame of 0.25
        // leaves 0.15.
        seconds = -track.current->_wait;
    }

    // A long frame may see several entries through.
    while (IsHandOverDue(track, seconds)) {
        // `HandOver` returns the part of the frame that the old entry used, and the next one gets
        // the rest. The bound keeps rounding from making that negative.
        seconds = std::max(seconds - HandOver(track), 0.0f);
    }
    Play(*track.current, seconds, true);
    AdvanceMix(*track.current, seconds);

    const TrackEntry& current = *track.current;
    // An empty entry has done its work once nothing is mixing out behind it. With a queue it must
    // stay, because hand-over is timed by it.
    if (current.IsEmpty() && !current._mixingFrom && track.queue.empty()) {
        Clear(track);
    }
}

bool AnimationTracks::IsHandOverDue(const Track& track, float seconds) {
    if (track.queue.empty()) {
        return false;
    }
    const TrackEntry& current = *track.current;
    // The frame is converted into the current entry's track time. An entry that is stopped or runs
    // backwards does not get closer, but a time already reached still counts.
    return track.queue.front()->_handOverTime <= current._trackTime + std::max(seconds * current._timeScale, 0.0f);
}

float AnimationTracks::HandOver(Track& track) {
    const Ref<TrackEntry> next = track.queue.front();
    track.queue.pop_front();

    TrackEntry& current = *track.current;
    const float trackTimeLeft = next->_handOverTime - current._trackTime;
    // Converts track time back into seconds: 0.1 left at a time scale of 2 takes 0.05. Time can
    // only be left here if the frame's scaled time covers it, so the scale is not zero.
    const float seconds = trackTimeLeft > 0.0f ? trackTimeLeft / current._timeScale : 0.0f;
    // The old entry plays up to the exact hand-over first, so its keyed events and completions
    // before that point are noted ahead of the interruption.
    Play(current, seconds, true);
    AdvanceMix(current, seconds);
    MakeCurrent(track, next);
    return seconds;
}

void AnimationTracks::AdvanceMix(TrackEntry& entry, float seconds) {
    const Ref<TrackEntry> previous = entry._mixingFrom;
    if (!previous) {
        return;
    }
    // Mixes run in plain seconds, regardless of the entry's own time scale.
    entry._mixTime += seconds;
    // An entry being mixed out keeps moving, but its keyed events fall silent once the mix reaches
    // its threshold.
    Play(*previous, seconds, entry.Mix() < previous->_eventThreshold);
    AdvanceMix(*previous, seconds);
    if (entry.Mix() >= 1.0f) {
        // When this entry has fully taken over, everything behind it is hidden, so the whole chain
        // ends, even mixes not yet finished.
        FinishMixes(entry);
    }
}

void AnimationTracks::FinishMixes(TrackEntry& entry) {
    const Ref<TrackEntry> previous = std::exchange(entry._mixingFrom, nullptr);
    if (!previous) {
        return;
    }
    // Goes to the far end of the chain first, so the oldest entry is the first to end.
    FinishMixes(*previous);
    // A slowed entry can be mixed out just short of the completion that its follower was timed by. The game waits on
    // completions, so it gets that one all the same.
    NoteCompletion(*previous, previous->_lastCompletion);
    End(*previous);
    if (std::ranges::find(_mixedOutClips, previous->_clip) == _mixedOutClips.end()) {
        // The clip is no longer on a track, so the next `Apply` would not undo it, and its last
        // values would stay in the pose.
        _mixedOutClips.push_back(previous->_clip);
    }
}

void AnimationTracks::Play(TrackEntry& entry, float seconds, bool raisesKeyedEvents) {
    entry._hasPlayed = true;
    entry._trackTime = std::max(entry._trackTime + seconds * entry._timeScale, 0.0f);
    if (raisesKeyedEvents) {
        NoteKeyedEvents(entry);
    }
    // Moves on even when keyed events are silenced, so those passed over are not raised late.
    entry._reportedTime = entry._trackTime;
    NoteCompletion(entry, std::min(entry._trackTime, entry._lastCompletion));
}

void AnimationTracks::NoteKeyedEvents(TrackEntry& entry) {
    // The lap before this one may have events left. Whole laps that one long frame skips stay silent.
    const int thisLap = entry._loop && entry.AnimationEnd() > 0.0f ? entry.LapsAt(entry._trackTime) : 0;
    for (int lapsAgo = std::min(thisLap, 1); lapsAgo >= 0; --lapsAgo) {
        const float lapStart = static_cast<float>(thisLap - lapsAgo) * entry.AnimationEnd();
        for (const SkeletonEvent& event : entry._clip->Events()) {
            const float time = lapStart + event.time;
            // Open at the start and closed at the end, so an event on the border of two frames is
            // raised once. For a looping clip of length 1 going from 0.9 to 1.2, an event at 0.95
            // fires from the lap before, and then one at 0.1 from this lap, at 1.1.
            if (time > entry._reportedTime && time <= entry._trackTime) {
                _notices.push_back({&entry, nullptr, &event});
            }
        }
    }
}

void AnimationTracks::NoteCompletion(TrackEntry& entry, float time) {
    const int laps = entry.LapsAt(time);
    // Several laps within one step give a single notice.
    if (laps > entry._reportedLaps) {
        entry._reportedLaps = laps;
        _notices.push_back({&entry, &TrackEvents::completed});
    }
}

void AnimationTracks::RaiseNotices() {
    // A handler that changes a track gets here again; the outer call picks up the new notices,
    // which keeps them in order.
    if (_isRaising) {
        return;
    }
    // A handler may let go of the last reference to these tracks while the loop still needs them.
    const Ref<AnimationTracks> keepAlive = this;
    _isRaising = true;
    const Finally done([this] { _isRaising = false; });
    // Handlers may add notices, which are raised in this same pass. The list keeps its room for the next frame's,
    // and a handler that throws leaves those not yet raised for next time.
    size_t raised = 0;
    const Finally forget([this, &raised] { _notices.erase(_notices.begin(), _notices.begin() + raised); });
    while (raised < _notices.size()) {
        // Moved out, because a handler that adds notices can make the vector reallocate. Counting
        // it as raised before the call means that a throwing handler does not get it again.
        const Notice notice = std::move(_notices[raised]);
        ++raised;
        // The entry's own listeners hear of it before those of the tracks as a whole.
        for (TrackEvents* events : {&notice.entry->_events, &_events}) {
            if (notice.keyed) {
                events->keyed.Raise(notice.entry, *notice.keyed);
            } else {
                (events->*notice.event).Raise(notice.entry);
            }
        }
    }
}

void AnimationTracks::Apply(Skeleton& skeleton) {
    if (skeleton.Data() != _data) {
        throw ArgumentError("Animation tracks can only pose a skeleton of their own data.");
    }
    SkeletonPose& pose = skeleton.Pose();
    const SkeletonPose& setup = _data->SetupPose();
    // Clips that finished mixing out since the last pose return what they changed to the setup
    // pose, before anything playing is applied.
    for (const Ref<SkeletonClip>& clip : _mixedOutClips) {
        clip->Undo(pose, setup);
    }
    _mixedOutClips.clear();

    const auto isPlaying = [](const Track& track) { return track.current && !track.current->IsWaiting(); };
    // All tracks are undone before any is blended. Done in one loop, undoing a track could wipe
    // what another had just put into the same bones. A waiting entry takes no part in either.
    for (const auto& [index, track] : _tracks) {
        if (isPlaying(track)) {
            track.current->Undo(pose, setup);
        }
    }
    for (const auto& [index, track] : _tracks) {
        if (isPlaying(track)) {
            track.current->Blend(pose);
            track.current->Switch(pose, true, true);
        }
    }
}

} // namespace Quill::Engine
