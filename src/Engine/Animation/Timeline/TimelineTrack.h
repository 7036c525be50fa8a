#pragma once

#include "Engine/Animation/Timeline/TimelineMarker.h"
#include "Engine/Animation/Timeline/TrackMixer.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// A row of a timeline, with its markers, its clips and the rows below it. By itself it only carries markers.
class TimelineTrack : public virtual Object {
public:
    static void Describe(TypeBuilder<TimelineTrack>& type);

    const std::string& Name() const { return _name; }
    /// The path from the player's object to the object that the track works on; empty for that object itself.
    const std::string& TargetPath() const { return _targetPath; }
    /// The `Timeline` or the track that lists it.
    const Handle<Object>& Owner() const { return _owner; }

    const std::vector<Ref<TimelineTrack>>& ChildTracks() const { return _childTracks; }
    /// In the order they were written, which need not be that of their times.
    const std::vector<Ref<TimelineMarker>>& Markers() const { return _markers; }
    /// In the order of their starts.
    const std::vector<Ref<TimelineClip>>& Clips() const { return _clips; }
    /// The time of the last marker or clip end on it or below it.
    double End() const;

    void AddChildTrack(const Ref<TimelineTrack>& track);
    void AddMarker(const Ref<TimelineMarker>& marker);

    /// Called for each play, before its clips' `CreatePlayable`. A track without a mixer does nothing with its clips.
    virtual Ref<TrackMixer> CreateTrackMixer(TimelinePlayer& /*player*/) { return nullptr; }

private:
    friend class Timeline;

    void AdoptContents();
    void ArrangeClips();

    std::string _name;
    std::string _targetPath;
    std::vector<Ref<TimelineTrack>> _childTracks;
    std::vector<Ref<TimelineMarker>> _markers;
    std::vector<Ref<TimelineClip>> _clips;

    Handle<Object> _owner;
};

/// Only gathers other tracks.
class GroupTrack final : public TimelineTrack {};

} // namespace Quill::Engine
