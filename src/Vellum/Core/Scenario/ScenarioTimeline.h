#pragma once

#include "Engine/Animation/Timeline/Timeline.h"
#include "Vellum/Core/Scenario/ScenarioContracts.h"

#include <optional>
#include <vector>

namespace Quill::Vellum {

/// A level's script, as the root of a tree of sequences. Its lists are built on first use and kept; tracks and markers
/// of other kinds are left out.
class ScenarioTimelineBase : public Timeline, public virtual IScenarioTimeline {
public:
    float GetEndTime() const override { return 0.0f; }

    Handle<IPlayableSequence> Parent() const override { return nullptr; }
    const std::vector<Handle<IPlayableSequence>>& Children() const override;
    /// In time order; equal times keep the order in which they are written.
    std::vector<Handle<IPlayableEvent>> Events() const override;

private:
    mutable std::optional<std::vector<Handle<IPlayableSequence>>> _children;
    mutable std::optional<std::vector<Handle<IPlayableEvent>>> _events;
};

/// A track of the script, with lists like the timeline's.
class ScenarioTrackBase : public TimelineTrack, public virtual IScenarioTrack {
public:
    /// Nothing for a track in a group.
    Handle<IPlayableSequence> Parent() const override { return Owner().As<IPlayableSequence>(); }
    const std::vector<Handle<IPlayableSequence>>& Children() const override;
    std::vector<Handle<IPlayableEvent>> Events() const override;

private:
    mutable std::optional<std::vector<Handle<IPlayableSequence>>> _children;
    mutable std::optional<std::vector<Handle<IPlayableEvent>>> _events;
};

/// Base of the tracks that queue visitors.
class VisitorQueueTrackBase : public ScenarioTrackBase {};

/// An event of the script. A subclass does its work in `OnCue`.
class ScenarioMarkerBase : public TimelineMarker, public virtual IScenarioMarker, public ITimelineNotification {
public:
    float CueTime() const override { return static_cast<float>(Time()); }
};

/// Base of the markers that bring a visitor.
class VisitorMarker : public ScenarioMarkerBase {
public:
    void OnCue(const Ref<IPlayableCue>& /*cue*/) override {}
};

} // namespace Quill::Vellum
