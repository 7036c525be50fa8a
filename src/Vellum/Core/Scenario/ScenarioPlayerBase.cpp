#include "Vellum/Core/Scenario/ScenarioPlayerBase.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Vellum/Core/Scenario/ScenarioStates.h"

namespace Quill::Vellum {

QUILL_REGISTER(ScenarioPlayerBase, Object);

Ref<IPlayableSession> ScenarioPlayerBase::Init(const Handle<IPlayableSequence>& sequence,
                                               const Ref<IPlayableContext>& context) {
    const Ref<IPlayableSession> session = CreateSession(sequence, context);
    session->OnInit(context);
    _onInit.Raise({this, session, context});
    return session;
}

void ScenarioPlayerBase::Play(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    if (session->IsPlaying()) {
        return;
    }
    session->AddState(New<ScenarioPlayState>(context));
    session->OnPlay(context);
    _onPlay.Raise({this, session, context});
}

void ScenarioPlayerBase::Pause(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    if (!session->IsPlaying() || session->IsStopped()) {
        return;
    }
    session->AddState(New<ScenarioPauseState>(context));
    session->OnPause(context);
    _onPause.Raise({this, session, context});
}

void ScenarioPlayerBase::Stop(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    if (session->IsStopped()) {
        return;
    }
    session->AddState(New<ScenarioStopState>(context));
    session->OnStop(context);
    _onStop.Raise({this, session, context});
}

void ScenarioPlayerBase::Reset(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    session->AddState(New<ScenarioResetState>(context));
    session->OnReset(context);
    _onReset.Raise({this, session, context});
    session->RemoveState<IPlayableResetState>();
}

void ScenarioPlayerBase::Skip(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context,
                              float newElapsedTime) {
    session->AddState(New<ScenarioSkipState>(context, newElapsedTime));
    session->OnSkip(context);
    _onSkip.Raise({this, session, context});
    session->RemoveState<IPlayableSkipState>();
}

void ScenarioPlayerBase::Process(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) {
    const Ref<IPlayablePlayState> play = session->GetState<IPlayablePlayState>();
    if (!play) {
        return;
    }
    play->SetLastUpdateTime(play->UpdateTime());
    play->SetUpdateTime(context->ElapsedTime());
    session->SetElapsedTime(play->TotalElapsedTime());
    session->OnProcess(context);
    _onProcess.Raise({this, session, context});
}

} // namespace Quill::Vellum
