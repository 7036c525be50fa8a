#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/Playable.h"

namespace Quill::Vellum {

/// Runs a tree of sequences, with one session for each.
///
/// Each operation goes from a sequence (none means the root) down to its children, with one context (none means the
/// current one). All but playing end at a session that does not play, so a paused tree cannot be stopped or reset.
class ScenarioDirector : public BaseBehaviour {
public:
    using SessionMap = OrderedMap<Handle<IPlayableSequence>, Ref<IPlayableSession>>;

    static void Describe(TypeBuilder<ScenarioDirector>& type);

    const Handle<IPlayableSequence>& RootSequence() const { return _rootSequence; }
    const SessionMap& Sessions() const { return _sessions; }

    virtual void DisposeAndClearSessions();

    virtual Ref<IPlayableContext> GetCurrentContext();
    virtual Ref<IPlayableContext> GetInitContext() { return GetCurrentContext(); }

    /// Replaces all sessions.
    virtual void InitRootSequence(const Handle<IPlayableSequence>& sequence);
    virtual void PlayRootSequence() { PlaySequence(nullptr, nullptr); }
    virtual void ProcessRootSequence() { ProcessSequence(nullptr, nullptr); }
    virtual void PauseRootSequence() { PauseSequence(nullptr, nullptr); }
    virtual void StopRootSequence() { StopSequence(nullptr, nullptr); }
    virtual void ResetRootSequence() { ResetSequence(nullptr, nullptr); }
    /// To that time, not by it.
    virtual void SkipRootSequence(float time) { SkipSequence(nullptr, nullptr, time); }

    /// Throws `ArgumentError` for a sequence that has a session.
    virtual void InitSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context);
    virtual void PlaySequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context);
    virtual void ProcessSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context);
    virtual void PauseSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context);
    virtual void StopSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context);
    virtual void ResetSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context);
    virtual void SkipSequence(Handle<IPlayableSequence> sequence, Ref<IPlayableContext> context, float time);

protected:
    void OnDestroy() override { DisposeAndClearSessions(); }

private:
    using PlayerOperation = void (IPlayablePlayer::*)(const Ref<IPlayableSession>&, const Ref<IPlayableContext>&);
    using SequenceOperation = void (ScenarioDirector::*)(Handle<IPlayableSequence>, Ref<IPlayableContext>);

    enum class Needs { Playing, NotPlaying };

    /// A sequence's session, with the player that the sequence gave when the session was made. A sequence may make a
    /// new player on every read, and the sessions are processed on every tick.
    struct Run {
        Ref<IPlayableSession> session;
        Ref<IPlayablePlayer> player;
    };

    /// Fills in what was left out, and gives the sequence's run if its session is as needed, else an empty one. A copy,
    /// since the operation that follows may clear the sessions.
    Run Resolve(Handle<IPlayableSequence>& sequence, Ref<IPlayableContext>& context, Needs needs);
    void Walk(Handle<IPlayableSequence>& sequence, Ref<IPlayableContext>& context, Needs needs,
              PlayerOperation operation, SequenceOperation forChildren);

    Handle<IPlayableSequence> _rootSequence;
    SessionMap _sessions;
    /// The same sessions, each looked up once on a walk.
    OrderedMap<Handle<IPlayableSequence>, Run> _runs;
};

} // namespace Quill::Vellum
