/*
 * Registers the three markers and gives the pause marker its cue: it publishes the pause event on
 * an ordinary track at once, but on a tutorial track only while a tutorial is active.
 */
#include "FW2/Core/Level/TimelineMarkers.h"

#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

namespace {

bool IsAnyTutorialActive() {
    const Handle<TutorialActiveState> state = TutorialActiveState::Instance();
    std::string tutorialKey;
    // The call fills in a key, which is dropped here; the returned flag is the answer.
    return state && state->TryGetActiveTutorialState(tutorialKey);
}

} // namespace

QUILL_REGISTER(TimelineEndMarker, TimelineMarker);
QUILL_REGISTER(TimelineSkipMarker, TimelineMarker);
QUILL_REGISTER(TimelinePauseMarker, ScenarioMarkerBase);

void TimelinePauseMarker::OnCue(const Ref<IPlayableCue>& /*cue*/) {
    if (!Track().Is<ITutorialQueueTrack>() || IsAnyTutorialActive()) {
        GameSessionEventBroadcaster::Publish(OnTimelinePauseEventData{});
    }
}

} // namespace Quill::FW2
