/*
 * Carries each operation down a tree of sequences, parent before children, and leaves the change
 * itself to each sequence's player. InitSequence fills both maps with the same keys, and the other
 * operations look their run up there, so a sequence does nothing until it is initialised. A
 * context left out is made once at the top and handed down, so that the whole tree works with the
 * same moment. A session in the wrong state ends the walk for its own branch, while its siblings
 * still get their turn.
 */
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

// Both maps hold on to the sessions, so they are cleared together. A session that is no
// ScenarioSessionBase is dropped without a Dispose.
void ScenarioDirector::DisposeAndClearSessions() {
    for (const Ref<IPlayableSession>& session : _sessions.Values()) {
        if (const Ref<ScenarioSessionBase> disposable = session.As<ScenarioSessionBase>()) {
            disposable->Dispose();
        }
    }
    _sessions.clear();
    _runs.clear();
}

Ref<IPlayableContext> ScenarioDirector::GetCurrentContext() {
    return New<ScenarioContext>();
}

// The old sessions go first, since adding a sequence that still has one throws. The root is set
// before the call, which puts it in place of the null sequence.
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
    const Ref<IPlayableSession> session = player->Init(sequence, context);
    // Added only after the player's Init, so a subscriber to that event does not find the session
    // in Sessions yet.
    _sessions.Add(sequence, session);
    _runs.Add(sequence, {session, player});
    for (const Handle<IPlayableSequence>& child : sequence->Children()) {
        InitSequence(child, context);
    }
}

// The walk ends at a session that plays already, without a look at its children.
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

// Goes through the steps of Walk by hand, as PlayerOperation has no parameter for the time.
void ScenarioDirector::SkipSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context, float time) {
    const Run run = Resolve(sequence, context, Needs::Playing);
    if (!run.session) {
        return;
    }
    run.player->Skip(run.session, context, time);
    for (const Handle<IPlayableSequence>& child : sequence->Children()) {
        SkipSequence(child, context, time);
    }
}

ScenarioDirector::Run ScenarioDirector::Resolve(Handle<IPlayableSequence>& sequence, Ref<IPlayableContext>& context,
                                                Needs needs) {
    if (!sequence) {
        sequence = _rootSequence;
    }
    const Run* found = _runs.Find(sequence);
    // If NotPlaying is needed and the session plays, this compares true with false, and the caller
    // gets an empty run.
    if (!found || found->session->IsPlaying() != (needs == Needs::Playing)) {
        return {};
    }
    Run run = *found;
    // Made only once a run is found, so a refused call takes no snapshot. As a reference it also
    // fills the caller's own variable, which goes on to the children.
    if (!context) {
        context = GetCurrentContext();
    }
    return run;
}

void ScenarioDirector::Walk(Handle<IPlayableSequence>& sequence, Ref<IPlayableContext>& context, Needs needs,
                            PlayerOperation operation, SequenceOperation forChildren) {
    const Run run = Resolve(sequence, context, needs);
    if (!run.session) {
        return;
    }
    ((*run.player).*operation)(run.session, context);
    // If the operation has cleared the sessions, Resolve finds no run for a child and the walk
    // ends there.
    for (const Handle<IPlayableSequence>& child : sequence->Children()) {
        (this->*forChildren)(child, context);
    }
}

} // namespace Quill::Vellum
