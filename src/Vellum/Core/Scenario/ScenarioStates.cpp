/*
 * Moves a session's times as a state is added to it. Play, pause and stop push out the state
 * before them, while reset and skip leave it in place and shift its time through SetElapsedTime.
 */
#include "Vellum/Core/Scenario/ScenarioStates.h"

namespace Quill::Vellum {

float ScenarioStateBase::SetElapsedTime(const Handle<IPlayableSession>& session, float time) {
    if (const Ref<IPlayablePlayState> play = session->GetState<IPlayablePlayState>()) {
        const float previous = play->TotalElapsedTime();
        play->SetOffsetTime(time);
        // Counting restarts at the last update, not at the present clock, so the next process
        // still includes the time since then.
        play->SetStartTime(play->UpdateTime());
        return previous;
    }
    Ref<IPlayableHaltState> halt = session->GetState<IPlayablePauseState>();
    if (!halt) {
        halt = session->GetState<IPlayableStopState>();
    }
    if (!halt) {
        return 0.0f;
    }
    halt->SetCurrentElapsedTime(time);
    return halt->TotalElapsedTime();
}

void ScenarioPlayState::OnAddedTo(const Handle<IPlayableSession>& session) {
    _offsetTime = session->ElapsedTime();
    session->RemoveState<IPlayableStopState>();
    session->RemoveState<IPlayablePauseState>();
}

void ScenarioPauseState::OnAddedTo(const Handle<IPlayableSession>& session) {
    Replace<IPlayablePlayState>(session);
    SetTotalElapsedTime(session->ElapsedTime());
}

void ScenarioStopState::OnAddedTo(const Handle<IPlayableSession>& session) {
    if (!Replace<IPlayablePlayState>(session)) {
        Replace<IPlayablePauseState>(session);
    }
    // Noted before the session goes to zero: stopped at 2.5, this state holds 2.5 and the session
    // 0, which a later play takes as its offset.
    SetTotalElapsedTime(session->ElapsedTime());
    session->SetElapsedTime(0.0f);
}

void ScenarioResetState::OnAddedTo(const Handle<IPlayableSession>& session) {
    SetCurrentElapsedTime(SetElapsedTime(session, 0.0f));
    SetTotalElapsedTime(session->ElapsedTime());
    session->SetElapsedTime(0.0f);
}

void ScenarioSkipState::OnAddedTo(const Handle<IPlayableSession>& session) {
    _previousElapsedTime = SetElapsedTime(session, _newElapsedTime);
    session->SetElapsedTime(_newElapsedTime);
}

} // namespace Quill::Vellum
