/*
 * Carries out the changes of a session's state. Most operations add a state, which adjusts the
 * times as it is added, then call the session's hook and tell the subscribers last, so both see
 * the session already changed. A play, pause or stop state stays until another takes its place,
 * while a reset or skip state is removed again at the end. Process adds no state and only moves
 * the play state on.
 */
#include "Vellum/Core/Scenario/ScenarioPlayerBase.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Vellum/Core/Scenario/ScenarioStates.h"

namespace Quill::Vellum {

QUILL_REGISTER(ScenarioPlayerBase, Object);

void ScenarioPlayerBase::Publish(const Event<ScenarioPlayerEventData>& event, const Ref<IPlayableSession>& session,
                                 const Ref<IPlayableContext>& context) {
    if (event.HasSubscribers() || event.IsWired()) {
        event.Raise({this, session, context});
    }
}

Ref<IPlayableSession> ScenarioPlayerBase::Init(const Handle<IPlayableSequence>& sequence,
                                               const Ref<IPlayableContext>& context) {
    const Ref<IPlayableSession> session = CreateSession(sequence, context);
    session->OnInit(context);
    Publish(_onInit, session, context);
    return session;
}

void ScenarioPlayerBase::Play(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    if (session->IsPlaying()) {
        return;
    }
    session->AddState(New<ScenarioPlayState>(context));
    session->OnPlay(context);
    Publish(_onPlay, session, context);
}

void ScenarioPlayerBase::Pause(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    if (!session->IsPlaying() || session->IsStopped()) {
        return;
    }
    session->AddState(New<ScenarioPauseState>(context));
    session->OnPause(context);
    Publish(_onPause, session, context);
}

// A paused session can be stopped too, and so can one that never played; only a second stop is
// ignored.
void ScenarioPlayerBase::Stop(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    if (session->IsStopped()) {
        return;
    }
    session->AddState(New<ScenarioStopState>(context));
    session->OnStop(context);
    Publish(_onStop, session, context);
}

void ScenarioPlayerBase::Reset(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    session->AddState(New<ScenarioResetState>(context));
    session->OnReset(context);
    Publish(_onReset, session, context);
    // Removed last, so that OnReset and the subscribers can still read the times from before the
    // reset.
    session->RemoveState<IPlayableResetState>();
}

void ScenarioPlayerBase::Skip(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context,
                              float newElapsedTime) {
    session->AddState(New<ScenarioSkipState>(context, newElapsedTime));
    session->OnSkip(context);
    Publish(_onSkip, session, context);
    session->RemoveState<IPlayableSkipState>();
}

void ScenarioPlayerBase::Process(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    const Ref<IPlayablePlayState> play = session->GetState<IPlayablePlayState>();
    if (!play) {
        return;
    }
    // The old update time must move over first, or both times would be equal. From an update at 10
    // and a context at 10.5, the last update becomes 10 and the update 10.5.
    play->SetLastUpdateTime(play->UpdateTime());
    play->SetUpdateTime(context->ElapsedTime());
    // Set before OnProcess, so that a marker cued there reads the new time from the session.
    session->SetElapsedTime(play->TotalElapsedTime());
    session->OnProcess(context);
    Publish(_onProcess, session, context);
}

} // namespace Quill::Vellum
