#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

namespace Quill::FW2 {

/// Ends a scene that is one timeline, such as the splash.
class TimelineEndMarker final : public TimelineMarker, public ITimelineNotification {};

/// A point of a cut scene to which a tap may skip.
class TimelineSkipMarker final : public TimelineMarker, public ITimelineNotification {};

/// Marks the tracks that hold a level's tutorial.
class ITutorialQueueTrack : public virtual Object {};

/// Holds the level's script up. On a tutorial's track it does so only while a tutorial runs.
class TimelinePauseMarker final : public ScenarioMarkerBase {
public:
    void OnCue(const Ref<IPlayableCue>& cue) override;
};

using ITimelinePauseMarker = TimelinePauseMarker;

} // namespace Quill::FW2
