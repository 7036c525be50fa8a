#include "Vellum/Core/Scenario/ScenarioDirector.h"

#include "Vellum/Core/Scenario/ScenarioContext.h"
#include "Vellum/Core/Scenario/ScenarioSessionBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(ScenarioDirector, BaseBehaviour);

void ScenarioDirector::Describe(TypeBuilder<ScenarioDirector>& type) {
    type.Field<&ScenarioDirector::_rootSequence>("rootSequence")
        .Method<&ScenarioDirector::InitRootSequence>("InitRootSequence")
        .Method<&ScenarioDirector::PlayRootSequence>("PlayRootSequence")
        .Method<&ScenarioDirector::ProcessRootSequence>("ProcessRootSequence")
        .Method<&ScenarioDirector::PauseRootSequence>("PauseRootSequence")
        .Method<&ScenarioDirector::StopRootSequence>("StopRootSequence")
        .Method<&ScenarioDirector::ResetRootSequence>("ResetRootSequence")
        .Method<&ScenarioDirector::SkipRootSequence>("SkipRootSequence");
}

void ScenarioDirector::DisposeAndClearSessions() {
    for (const Ref<IPlayableSession>& session : _sessions.Values()) {
        if (const Ref<ScenarioSessionBase> disposable = session.As<ScenarioSessionBase>()) {
            disposable->Dispose();
        }
    }
    _sessions.clear();
    _players.clear();
}

Ref<IPlayableContext> ScenarioDirector::GetCurrentContext() {
    return New<ScenarioContext>();
}

void ScenarioDirector::InitRootSequence(const Handle<IPlayableSequence>& sequence) {
    DisposeAndClearSessions();
    _rootSequence = sequence;
    InitSequence(nullptr, nullptr);
}

void ScenarioDirector::InitSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context) {
    if (!sequence) {
        sequence = _rootSequence;
    }
    if (!context) {
        context = GetInitContext();
    }
    const Ref<IPlayablePlayer> player = sequence->Player();
    _sessions.Add(sequence, player->Init(sequence, context));
    _players.Add(sequence, player);
    for (const Handle<IPlayableSequence>& child : sequence->Children()) {
        InitSequence(child, context);
    }
}

void ScenarioDirector::PlaySequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context) {
    Walk(sequence, context, Needs::NotPlaying, &IPlayablePlayer::Play, &ScenarioDirector::PlaySequence);
}

void ScenarioDirector::ProcessSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context) {
    Walk(sequence, context, Needs::Playing, &IPlayablePlayer::Process, &ScenarioDirector::ProcessSequence);
}

void ScenarioDirector::PauseSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context) {
    Walk(sequence, context, Needs::Playing, &IPlayablePlayer::Pause, &ScenarioDirector::PauseSequence);
}

void ScenarioDirector::StopSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context) {
    Walk(sequence, context, Needs::Playing, &IPlayablePlayer::Stop, &ScenarioDirector::StopSequence);
}

void ScenarioDirector::ResetSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context) {
    Walk(sequence, context, Needs::Playing, &IPlayablePlayer::Reset, &ScenarioDirector::ResetSequence);
}

void ScenarioDirector::SkipSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context, float time) {
    const Ref<IPlayableSession> session = Resolve(sequence, context, Needs::Playing);
    if (!session) {
        return;
    }
    PlayerOf(sequence)->Skip(session, context, time);
    for (const Handle<IPlayableSequence>& child : sequence->Children()) {
        SkipSequence(child, context, time);
    }
}

Ref<IPlayablePlayer> ScenarioDirector::PlayerOf(const Handle<IPlayableSequence>& sequence) const {
    if (Ref<IPlayablePlayer> player = _players.GetOrDefault(sequence)) {
        return player;
    }
    return sequence->Player();
}

Ref<IPlayableSession> ScenarioDirector::Resolve(Handle<IPlayableSequence>& sequence, Ref<IPlayableContext>& context,
                                                Needs needs) {
    if (!sequence) {
        sequence = _rootSequence;
    }
    const Ref<IPlayableSession> session = _sessions.GetOrDefault(sequence);
    if (!session || session->IsPlaying() != (needs == Needs::Playing)) {
        return nullptr;
    }
    if (!context) {
        context = GetCurrentContext();
    }
    return session;
}

void ScenarioDirector::Walk(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context, Needs needs,
                            PlayerOperation operation, SequenceOperation forChildren) {
    const Ref<IPlayableSession> session = Resolve(sequence, context, needs);
    if (!session) {
        return;
    }
    const Ref<IPlayablePlayer> player = PlayerOf(sequence);
    ((*player).*operation)(session, context);
    for (const Handle<IPlayableSequence>& child : sequence->Children()) {
        (this->*forChildren)(child, context);
    }
}

} // namespace Quill::Vellum
