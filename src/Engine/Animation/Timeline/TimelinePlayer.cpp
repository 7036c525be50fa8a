/*
 * Plays a timeline by building a mixer for each track that offers one and a time-sorted list of
 * announcements, then moving both along from a per-frame `Tick`. Each tick advances the time, lets
 * the mixers work, and only then announces the markers that were reached. Mixers and receivers are
 * outside code that may pause, stop or move the player, so the loops here check its state again
 * after calling them.
 */
#include "Engine/Animation/Timeline/TimelinePlayer.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/ContentLinks.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

QUILL_REGISTER(TimelinePlayer, Component);

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type) {
    type.Field<&TimelinePlayer::_timeline>("timeline")
        .Field<&TimelinePlayer::_playOnEnable>("playOnEnable")
        .Field<&TimelinePlayer::_isLooping>("loop")
        .Field<&TimelinePlayer::_speed>("speed")
        .Field<&TimelinePlayer::_receiver>("receiver")
        .Field<&TimelinePlayer::_signals>("signals")
        .Field<&TimelinePlayer::_onFinished>("onFinished")
        .Method<&TimelinePlayer::Play>("Play")
        .Method<&TimelinePlayer::Pause>("Pause")
        .Method<&TimelinePlayer::Stop>("Stop")
        .Method<&TimelinePlayer::SetTime>("SetTime")
        .Method<&TimelinePlayer::SetSpeed>("SetSpeed");
}

void TimelinePlayer::Play() {
    if (!_timeline || IsPlaying()) {
        return;
    }
    // A pause keeps what was built, so going on reuses the same mixers; after `Stop` they are made
    // anew.
    if (!_isBuilt) {
        Build();
    }
    _ticking = Global<FrameLoop>().On(FramePhase::Animation).Subscribe(this, &TimelinePlayer::Tick);
    TellMixers(&TrackMixer::OnPlay);
    ProcessTracks();
}

void TimelinePlayer::Pause() {
    if (IsPlaying()) {
        _ticking.Dispose();
        TellMixers(&TrackMixer::OnPause);
    }
}

void TimelinePlayer::Stop() {
    _ticking.Dispose();
    _time = 0.0;
    _isBuilt = false;
    _announcements.clear();
    // The list is emptied before any hook runs, so a hook that calls `Stop` again finds no mixers
    // left to tell.
    for (const PlayingTrack& track : std::exchange(_tracks, {})) {
        LogFailureOf(this, [&] { track.mixer->OnGraphStop(); });
    }
}

void TimelinePlayer::SetTime(double seconds) {
    _time = std::max(0.0, seconds);
    // Finds the first announcement not earlier than the new time: with markers at 1, 2, 2 and 3, a
    // jump to 2 gives index 1, so both at 2 are still to come.
    _nextAnnouncement =
        std::ranges::lower_bound(_announcements, _time, {}, &Announcement::time) - _announcements.begin();
}

Handle<SceneObject> TimelinePlayer::TargetOf(const TimelineTrack& track) const {
    Handle<SceneObject> target;
    LogFailureOf(this, [&] {
        target = CheckedCast<SceneObject>(&ResolvePath(track.TargetPath(), {.origin = GetObject().Get()}));
    });
    return target;
}

void TimelinePlayer::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void TimelinePlayer::Build() {
    _isBuilt = true;
    _duration = _timeline->Duration();
    BuildTrack(*_timeline->MarkerTrack());
    for (const Ref<TimelineTrack>& track : _timeline->Tracks()) {
        BuildTrack(*track);
    }
    SortBy(_announcements, [](const Announcement& announcement) { return announcement.time; });
    // Places the cursor for a time set before the build, when there was no list yet to search. It
    // needs the sorted order.
    SetTime(_time);
}

void TimelinePlayer::BuildTrack(TimelineTrack& track) {
    const Handle<SceneObject> target = TargetOf(track);
    for (const Ref<TimelineMarker>& marker : track.Markers()) {
        if (const Ref<ITimelineNotification> notification = marker.As<ITimelineNotification>()) {
            _announcements.push_back({marker->Time(), notification, target});
        }
    }
    // A broken track must not keep the others, or the end marker, from playing.
    LogFailureOf(this, [&] {
        // Without a mixer the clips get no playables, yet the track's markers are already listed
        // and its children are still built.
        if (const Ref<TrackMixer> mixer = track.CreateTrackMixer(*this)) {
            for (const Ref<TimelineClip>& clip : track.Clips()) {
                mixer->_inputs.push_back({.clip = clip, .playable = clip->CreatePlayable(*this)});
            }
            _tracks.push_back({mixer, target});
        }
    });
    for (const Ref<TimelineTrack>& child : track.ChildTracks()) {
        BuildTrack(*child);
    }
}

void TimelinePlayer::TellMixers(void (TrackMixer::*hook)()) {
    // Goes by index and reads the size each time, because a hook may call `Stop`, which empties
    // the list.
    for (size_t index = 0; index < _tracks.size(); ++index) {
        LogFailureOf(this, [&] { (_tracks[index].mixer.Get()->*hook)(); });
    }
}

void TimelinePlayer::Tick() {
    // A negative speed counts as 0, so time never runs backwards here. The unclamped value is kept
    // for the wrap below.
    const double reached = _time + Time::Delta() * std::max(0.0f, _speed);
    _time = std::min(reached, _duration);
    ProcessTracks();
    AnnounceDueMarkers();
    // A receiver may have paused it, stopped it or set its time.
    if (!IsPlaying() || _time < _duration) {
        return;
    }
    if (_isLooping && _duration > 0.0) {
        // Carries the overshoot into the next round: 10.3 of 10 s becomes 0.3. Markers from 0 to
        // 0.3 are announced on the next tick, as the cursor restarts at 0. The test for a length
        // above 0 keeps `fmod` from dividing by zero.
        _time = std::fmod(reached, _duration);
        _nextAnnouncement = 0;
        ProcessTracks();
        return;
    }
    // Stops before raising, so that a listener that calls `Play` starts a fresh run from time 0.
    Stop();
    _onFinished.Raise();
}

void TimelinePlayer::ProcessTracks() {
    // Clips end just before their end time. The last frame stays inside those that reach the timeline's.
    const double time = std::min(_time, std::nextafter(_duration, 0.0));
    for (size_t index = 0; index < _tracks.size(); ++index) {
        // A copy, so the mixer and target stay at hand if `ProcessFrame` stops the player and the
        // list is emptied.
        const PlayingTrack track = _tracks[index];
        track.mixer->_time = time;
        track.mixer->_rootSpeed = _speed;
        for (MixerInput& input : track.mixer->_inputs) {
            input.weight = input.clip->WeightAt(time);
            input.localTime = input.clip->LocalTimeAt(time);
        }
        LogFailureOf(this, [&] { track.mixer->ProcessFrame(track.target); });
    }
}

void TimelinePlayer::AnnounceDueMarkers() {
    // A receiver that jumps back to its own marker would otherwise be told of it for ever.
    const double time = _time;
    size_t announced = 0;
    // Ends as soon as a receiver pauses, stops or moves the player to another time. A jump to the
    // same time rewinds the cursor without changing `_time`, so the count is what ends that case:
    // with 3 announcements, at most 3 are made per call.
    while (IsPlaying() && _time == time && _nextAnnouncement < _announcements.size() &&
           _announcements[_nextAnnouncement].time <= time && announced++ < _announcements.size()) {
        // The cursor moves on first, so that a `SetTime` by a receiver is not overwritten. The
        // entry is copied because `Stop` clears the list.
        const Announcement announcement = _announcements[_nextAnnouncement++];
        LogFailureOf(this, [&] { Announce(announcement); });
    }
}

void TimelinePlayer::Announce(const Announcement& announcement) {
    if (announcement.notification.Is<SignalMarker>()) {
        if (const auto signal = _signals.find(announcement.notification->NotificationId()); signal != _signals.end()) {
            signal->second.Raise();
        }
    }
    // One object may be the player's own, the receiver and the target at once; `Distinct` has it
    // told a single time.
    for (const Handle<SceneObject>& object : Distinct(std::vector{GetObject(), _receiver, announcement.target})) {
        if (!object) {
            continue;
        }
        for (const Handle<ITimelineNotificationReceiver>& receiver :
             object->GetComponents<ITimelineNotificationReceiver>()) {
            // An earlier receiver may have destroyed this one.
            if (receiver) {
                receiver->OnNotify(this, announcement.notification);
            }
        }
    }
}

} // namespace Quill::Engine
