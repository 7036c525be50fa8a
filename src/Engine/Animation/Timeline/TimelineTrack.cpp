/*
 * Keeps a track's children, markers and clips in the state that playback relies on: linked to
 * their track, free of empty entries, and with clips sorted and their overlaps measured.
 * `AdoptContents` brings loaded content into that state, and `End` then reads through the whole
 * subtree.
 */
#include "Engine/Animation/Timeline/TimelineTrack.h"

#include "Engine/Core/Collections/Collections.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(TimelineTrack, Object);
QUILL_REGISTER(GroupTrack, TimelineTrack);

void TimelineTrack::Describe(TypeBuilder<TimelineTrack>& type) {
    type.Field<&TimelineTrack::_name>("name")
        .Field<&TimelineTrack::_targetPath>("target")
        .Field<&TimelineTrack::_childTracks>("tracks")
        .Field<&TimelineTrack::_markers>("markers")
        .Field<&TimelineTrack::_clips>("clips")
        .AfterLoad<&TimelineTrack::AdoptContents>();
}

double TimelineTrack::End() const {
    double end = 0.0;
    for (const Ref<TimelineTrack>& track : _childTracks) {
        end = std::max(end, track->End());
    }
    for (const Ref<TimelineMarker>& marker : _markers) {
        end = std::max(end, marker->Time());
    }
    for (const Ref<TimelineClip>& clip : _clips) {
        end = std::max(end, clip->End());
    }
    return end;
}

void TimelineTrack::AddChildTrack(const Ref<TimelineTrack>& track) {
    track->_owner = this;
    _childTracks.push_back(track);
}

void TimelineTrack::AddMarker(const Ref<TimelineMarker>& marker) {
    marker->_track = this;
    _markers.push_back(marker);
}

// The lists are taken out and refilled through the `Add` methods, which set each entry's link back
// to this track. Adding to a list while looping over it would invalidate the loop.
void TimelineTrack::AdoptContents() {
    // An entry that could not be read has been reported, and is left empty.
    for (const Ref<TimelineTrack>& track : std::exchange(_childTracks, {})) {
        if (track) {
            AddChildTrack(track);
        }
    }
    for (const Ref<TimelineMarker>& marker : std::exchange(_markers, {})) {
        if (marker) {
            AddMarker(marker);
        }
    }
    // Must come before `ArrangeClips`, which dereferences every clip.
    RemoveIf(_clips, [](const Ref<TimelineClip>& clip) { return !clip; });
    ArrangeClips();
}

void TimelineTrack::ArrangeClips() {
    SortBy(_clips, [](const Ref<TimelineClip>& clip) { return clip->Start(); });
    for (int index = 1; index < Count(_clips); ++index) {
        TimelineClip& earlier = *_clips[index - 1];
        TimelineClip& later = *_clips[index];
        // Clips at 0–4 and 3–8 hand over, with a blend of 1 s on both sides. A clip at 3–5 within
        // one at 0–10 does not, nor do two with the same start; they get no blend.
        const bool isHandOver = earlier.Start() < later.Start() && earlier.End() <= later.End();
        later._blendIn = isHandOver ? std::max(0.0, earlier.End() - later.Start()) : 0.0;
        earlier._blendOut = later._blendIn;
    }
}

} // namespace Quill::Engine
