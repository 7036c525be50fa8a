/*
 * Holds a tree of tracks and a separate track for the timeline's own markers. Loading fills plain
 * fields first; AdoptContents then makes the timeline the owner of its top tracks and passes the
 * markers on.
 */
#include "Engine/Animation/Timeline/Timeline.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

void CollectOutputTracks(const std::vector<Ref<TimelineTrack>>& tracks, std::vector<Ref<TimelineTrack>>& outputs) {
    for (const Ref<TimelineTrack>& track : tracks) {
        // A group is replaced by its children at its place in the order, so an empty group adds
        // nothing.
        if (track.Is<GroupTrack>()) {
            CollectOutputTracks(track->ChildTracks(), outputs);
        } else {
            outputs.push_back(track);
        }
    }
}

} // namespace

QUILL_REGISTER(Timeline, Asset);

void Timeline::Describe(TypeBuilder<Timeline>& type) {
    type.Field<&Timeline::_tracks>("tracks")
        .Field<&Timeline::_markers>("markers")
        .Field<&Timeline::_minimumDuration>("duration")
        .BeforeSave<&Timeline::CollectMarkers>()
        .AfterLoad<&Timeline::AdoptContents>();
}

Timeline::Timeline() : _markerTrack(New<TimelineTrack>()) {
    _markerTrack->_owner = this;
}

std::vector<Ref<TimelineTrack>> Timeline::OutputTracks() const {
    std::vector<Ref<TimelineTrack>> outputs;
    CollectOutputTracks(_tracks, outputs);
    return outputs;
}

double Timeline::Duration() const {
    // The stored duration is only a lower limit; later tracks or markers extend it.
    double duration = std::max(_minimumDuration, _markerTrack->End());
    for (const Ref<TimelineTrack>& track : _tracks) {
        duration = std::max(duration, track->End());
    }
    return duration;
}

void Timeline::AddTrack(const Ref<TimelineTrack>& track) {
    track->_owner = this;
    _tracks.push_back(track);
}

void Timeline::AdoptContents() {
    // The list is emptied first because AddTrack appends to it again. Null entries are dropped on
    // the way.
    for (const Ref<TimelineTrack>& track : std::exchange(_tracks, {})) {
        if (track) {
            AddTrack(track);
        }
    }
    _markerTrack->_markers = _markers;
    _markerTrack->AdoptContents();
}

} // namespace Quill::Engine
