#pragma once

#include "Vellum/Framework/StateComponent.h"

#include <vector>

/// The contracts of a timeline: sequences of cued events, which a player runs in sessions. Times are in seconds.
namespace Quill::Vellum {

class IPlayableCue;
class IPlayablePlayer;
class IPlayableSession;

/// The moment at which a player is asked to act.
class IPlayableContext : public virtual Object {
public:
    virtual float Time() const = 0;
    virtual int FrameCount() const = 0;
    virtual float DeltaTime() const = 0;
    virtual float ElapsedTime() const = 0;
};

/// A moment on a clock that may run fast or slow.
class IScaledPlayableContext : public virtual IPlayableContext {
public:
    virtual float TimeScale() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    virtual float UnscaledElapsedTime() const = 0;
};

/// Something that happens at a set time of a sequence.
class IPlayableEvent : public virtual Object {
public:
    virtual float CueTime() const = 0;
    virtual void OnCue(const Ref<IPlayableCue>& cue) = 0;
};

/// Tells an event that its time has come.
class IPlayableCue : public virtual Object {
public:
    virtual Ref<IPlayableSession> Session() const = 0;
    virtual Ref<IPlayableContext> Context() const = 0;
    virtual float CueTime() const = 0;

    virtual float RealCueTime() const { return Context()->ElapsedTime(); }
    /// How late it fired.
    float DeltaCueTime() const { return RealCueTime() - CueTime(); }
};

/// A timeline, or one of its tracks.
class IPlayableSequence : public virtual Object {
public:
    /// May be made anew for each call.
    virtual Ref<IPlayablePlayer> Player() const = 0;
    virtual Handle<IPlayableSequence> Parent() const = 0;
    /// Walked on every tick, so it is kept rather than made for each call.
    virtual const std::vector<Handle<IPlayableSequence>>& Children() const = 0;
    virtual std::vector<Handle<IPlayableEvent>> Events() const = 0;

    bool HasParent() const { return static_cast<bool>(Parent()); }
    bool HasChildren() const { return !Children().empty(); }
    bool HasEvents() const { return !Events().empty(); }
};

/// Marks the state components of a session.
class IPlayableState : public IStateComponent<IPlayableSession> {};

/// The session is running.
class IPlayablePlayState : public virtual IPlayableState {
public:
    /// The time that had been played before this stretch.
    virtual float OffsetTime() const = 0;
    virtual void SetOffsetTime(float time) = 0;
    virtual float StartTime() const = 0;
    virtual void SetStartTime(float time) = 0;
    virtual float UpdateTime() const = 0;
    virtual void SetUpdateTime(float time) = 0;
    virtual float LastUpdateTime() const = 0;
    virtual void SetLastUpdateTime(float time) = 0;

    float DeltaTime() const { return UpdateTime() - LastUpdateTime(); }
    float CurrentElapsedTime() const { return UpdateTime() - StartTime(); }
    float LastElapsedTime() const { return LastUpdateTime() - StartTime(); }
    float TotalElapsedTime() const { return OffsetTime() + CurrentElapsedTime(); }
    float LastTotalElapsedTime() const { return OffsetTime() + LastElapsedTime(); }
    float GetElapsedTime(const Ref<IPlayableContext>& context) const { return context->ElapsedTime() - StartTime(); }
    float GetTotalElapsedTime(const Ref<IPlayableContext>& context) const {
        return OffsetTime() + GetElapsedTime(context);
    }
};

/// A state that ends a stretch of play, and remembers how long that stretch and all play so far have lasted.
class IPlayableHaltState : public virtual IPlayableState {
public:
    virtual float CurrentElapsedTime() const = 0;
    virtual void SetCurrentElapsedTime(float time) = 0;
    virtual float TotalElapsedTime() const = 0;
    virtual void SetTotalElapsedTime(float time) = 0;
};

/// The session is paused.
class IPlayablePauseState : public virtual IPlayableHaltState {
public:
    virtual float PauseTime() const = 0;
    virtual void SetPauseTime(float time) = 0;
};

/// The session was stopped.
class IPlayableStopState : public virtual IPlayableHaltState {
public:
    virtual float StopTime() const = 0;
    virtual void SetStopTime(float time) = 0;
};

/// The session was wound back.
class IPlayableResetState : public virtual IPlayableHaltState {
public:
    virtual float ResetTime() const = 0;
    virtual void SetResetTime(float time) = 0;
};

/// The session jumped to another time.
class IPlayableSkipState : public virtual IPlayableState {
public:
    virtual float SkipTime() const = 0;
    virtual void SetSkipTime(float time) = 0;
    virtual float PreviousElapsedTime() const = 0;
    virtual void SetPreviousElapsedTime(float time) = 0;
    virtual float NewElapsedTime() const = 0;
    virtual void SetNewElapsedTime(float time) = 0;
};

/// One run through a sequence.
class IPlayableSession : public IHasStateComponents<IPlayableSession, IPlayableState> {
public:
    virtual float ElapsedTime() const = 0;
    virtual void SetElapsedTime(float time) = 0;
    virtual float LastUpdateTime() const = 0;
    virtual Ref<IPlayableContext> LastUpdateContext() const = 0;
    virtual Handle<IPlayableSequence> Sequence() const = 0;

    virtual void OnInit(const Ref<IPlayableContext>& context) = 0;
    virtual void OnPlay(const Ref<IPlayableContext>& context) = 0;
    virtual void OnPause(const Ref<IPlayableContext>& context) = 0;
    virtual void OnStop(const Ref<IPlayableContext>& context) = 0;
    virtual void OnReset(const Ref<IPlayableContext>& context) = 0;
    virtual void OnSkip(const Ref<IPlayableContext>& context) = 0;
    virtual void OnProcess(const Ref<IPlayableContext>& context) = 0;

    bool IsPlaying() const { return HasState<IPlayablePlayState>(); }
    bool IsPaused() const { return HasState<IPlayablePauseState>(); }
    /// One that was never played counts as stopped.
    bool IsStopped() const { return HasState<IPlayableStopState>() || (!IsPlaying() && !IsPaused()); }
};

struct PlayablePlayerEventData {
    Handle<IPlayablePlayer> player;
    Ref<IPlayableSession> session;
    Ref<IPlayableContext> context;
};
using IPlayablePlayerEventData = PlayablePlayerEventData;

/// Runs sessions, and cues their events as time passes.
class IPlayablePlayer : public virtual Object {
public:
    virtual Ref<IPlayableSession> Init(const Handle<IPlayableSequence>& sequence,
                                       const Ref<IPlayableContext>& context) = 0;
    virtual void Play(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) = 0;
    virtual void Pause(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) = 0;
    virtual void Stop(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) = 0;
    virtual void Reset(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) = 0;
    virtual void Process(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) = 0;
    virtual void Skip(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context,
                      float newElapsedTime) = 0;

    virtual Observable<PlayablePlayerEventData> OnInitAsObservable() const = 0;
    virtual Observable<PlayablePlayerEventData> OnPlayAsObservable() const = 0;
    virtual Observable<PlayablePlayerEventData> OnPauseAsObservable() const = 0;
    virtual Observable<PlayablePlayerEventData> OnStopAsObservable() const = 0;
    virtual Observable<PlayablePlayerEventData> OnResetAsObservable() const = 0;
    virtual Observable<PlayablePlayerEventData> OnSkipAsObservable() const = 0;
    virtual Observable<PlayablePlayerEventData> OnProcessAsObservable() const = 0;
};

} // namespace Quill::Vellum
