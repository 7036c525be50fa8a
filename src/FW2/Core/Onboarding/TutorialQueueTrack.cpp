/*
 * Carries a level's tutorial from its script to whatever listens for tutorial queue events. A
 * track's player makes a `TutorialQueueSession`, which accepts no other kind of track. When the
 * run reaches a marker, the marker's `OnCue` gathers the track's key and speed with its own waits
 * and steps into one event and publishes it through `GameSessionEventBroadcaster`. Track and
 * markers keep no state of a run: each cue builds a new event from the described fields.
 */
#include "FW2/Core/Onboarding/TutorialQueueTrack.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Queues/QueuePatronMarker.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialQueueTrack, ScenarioTrackBase);
QUILL_REGISTER(TutorialTrackPlayer, ScenarioPlayerBase);
QUILL_REGISTER(TutorialQueueMarker, ScenarioMarkerBase);

void TutorialQueueTrack::Describe(TypeBuilder<TutorialQueueTrack>& type) {
    type.Field<&TutorialQueueTrack::_tutorialSaveKey>("tutorialSaveKey")
        .Field<&TutorialQueueTrack::_tutorialID>("tutorialID")
        .Field<&TutorialQueueTrack::_simulationSpeedModifier>("simulationSpeedModifier")
        .Field<&TutorialQueueTrack::_customPlayer>("customPlayer")
        .Field<&TutorialQueueTrack::_player>("player");
}

Ref<IPlayablePlayer> TutorialQueueTrack::Player() const {
    // Content must both set the flag and give a player; the flag alone still gets the default one.
    return _customPlayer && _player ? _player : DefaultPlayer();
}

Ref<IPlayablePlayer> TutorialQueueTrack::DefaultPlayer() const {
    return New<TutorialTrackPlayer>();
}

Ref<IPlayableSession> TutorialTrackPlayer::CreateSession(const Handle<IPlayableSequence>& sequence,
                                                         const Ref<IPlayableContext>& context) {
    return New<TutorialQueueSession>(sequence, context);
}

void TutorialQueueSession::OnInit(const Ref<IPlayableContext>& context) {
    // Checked before the base class starts its set-up, so a session on a wrong sequence fails here
    // and not later, when `Track()` comes back with nothing.
    if (!Sequence().Is<TutorialQueueTrack>()) {
        throw InvalidCastError("Sequence is not a TutorialQueueTrack");
    }
    ScenarioSessionBase::OnInit(context);
}

void TutorialQueueMarker::Describe(TypeBuilder<TutorialQueueMarker>& type) {
    type.Field<&TutorialQueueMarker::_tutorialIDOffset>("tutorialIDOffset")
        .Field<&TutorialQueueMarker::_waitForPatron>("waitForPatron")
        .Field<&TutorialQueueMarker::_patronCountToWait>("patronCountToWait")
        .Field<&TutorialQueueMarker::_waitForPest>("waitForPest")
        .Field<&TutorialQueueMarker::_tutorialPestTrigger>("tutorialPestTrigger")
        .Field<&TutorialQueueMarker::_tutorialSteps>("tutorialSteps");
}

TutorialQueueMarker::TutorialQueueMarker() = default;
TutorialQueueMarker::~TutorialQueueMarker() = default;

// Goes by the order in which the track gives its events and skips markers of other kinds. With a
// tutorial marker A, another kind of marker, then tutorial marker B, the answer is true for B
// alone; it compares addresses, so two markers with equal fields stay distinct.
bool TutorialQueueMarker::IsLastOf(const TutorialQueueTrack& track) const {
    Handle<IPlayableEvent> last;
    for (const Handle<IPlayableEvent>& event : track.Events()) {
        if (event.Is<TutorialQueueMarker>()) {
            last = event;
        }
    }
    return last.Is<TutorialQueueMarker>() && &*last.As<TutorialQueueMarker>() == this;
}

void TutorialQueueMarker::OnCue(const Ref<IPlayableCue>& cue) {
    const Handle<TutorialQueueTrack> track = Track().As<TutorialQueueTrack>();
    const Ref<IPlayableSession> session = cue ? cue->Session() : nullptr;
    // A cue from a wrong track or session is logged and dropped: no queue is published and nothing
    // is thrown into the running script.
    if (!track || !session.Is<TutorialQueueSession>()) {
        Log::Error(
            Format("Incorrect parent track: {0} and cue session: {1}", TypeNameOf(Track()), TypeNameOf(session)));
        return;
    }
    const Ref<OnTutorialQueueEventData> queue = New<OnTutorialQueueEventData>();
    queue->SetKey(track->TutorialSaveKey());
    queue->simulationSpeed = track->SimulationSpeedModifier();
    queue->isLast = IsLastOf(*track);
    queue->waitForPatron = _waitForPatron;
    queue->waitForPest = _waitForPest;
    queue->tutorialPestTrigger = _tutorialPestTrigger;
    // Read through the getter, not the field: the field starts at 1, and a marker that waits for
    // no patron has to send 0.
    queue->patronCount = PatronCountToWait();
    queue->steps.assign(_tutorialSteps.begin(), _tutorialSteps.end());
    GameSessionEventBroadcaster::Publish(Ref<ITutorialQueueEventData>(queue));
}

} // namespace Quill::FW2
