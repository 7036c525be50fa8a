#pragma once

#include "Engine/Animation/Timeline/TimelineTrack.h"
#include "Engine/Assets/Asset.h"

#include <vector>

namespace Quill::Engine {

/// A script of what happens when: ordered tracks, and markers of its own.
class Timeline : public Asset {
public:
    static void Describe(TypeBuilder<Timeline>& type);

    Timeline();

    /// The tracks at its top, as written.
    const std::vector<Ref<TimelineTrack>>& Tracks() const { return _tracks; }
    /// The same with each group replaced by what it gathers. The children of other tracks are not among them.
    std::vector<Ref<TimelineTrack>> OutputTracks() const;
    /// The track that holds the timeline's own markers. It is not one of `Tracks`.
    const Ref<TimelineTrack>& MarkerTrack() const { return _markerTrack; }

    /// Up to its last marker or clip end, or as long as it is written to be if that is longer.
    double Duration() const;

    void AddTrack(const Ref<TimelineTrack>& track);

private:
    void AdoptContents();
    void CollectMarkers() { _markers = _markerTrack->Markers(); }

    std::vector<Ref<TimelineTrack>> _tracks;
    /// The marker track's, as content writes them.
    std::vector<Ref<TimelineMarker>> _markers;
    double _minimumDuration = 0.0;

    Ref<TimelineTrack> _markerTrack;
};

} // namespace Quill::Engine
