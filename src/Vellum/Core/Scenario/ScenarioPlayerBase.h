/*
 * Offers one operation for each change of a session and one observable for each operation. A
 * subclass supplies the session through CreateSession; everything else works on the session passed
 * in, and takes the time from the context. Play, Pause, Stop and Process return without a hook or
 * an event if the session's state rules them out, while Reset and Skip run in any state.
 */
#pragma once

#include "Vellum/Framework/Playable.h"

namespace Quill::Vellum {

using ScenarioPlayerEventData = PlayablePlayerEventData;

/// Moves sessions between their play states. It holds nothing of any session, so one may serve many.
class ScenarioPlayerBase : public virtual IPlayablePlayer {
public:
    Ref<IPlayableSession> Init(const Handle<IPlayableSequence>& sequence,
                               const Ref<IPlayableContext>& context) override;
    void Play(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) override;
    // Ignored unless the session is playing.
    void Pause(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) override;
    void Stop(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) override;
    // Keeps the present state, so a playing session plays on from zero and a paused one stays
    // paused.
    void Reset(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) override;
    void Skip(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context,
              float newElapsedTime) override;
    // Moves on to the context's ElapsedTime, however long ago the last process was.
    void Process(const Ref<IPlayableSession>& session, const Ref<IPlayableContext>& context) override;

    // Subscribers hear of every session that this player serves, and tell them apart by the
    // session in the record.
    Observable<ScenarioPlayerEventData> OnInitAsObservable() const override { return _onInit; }
    Observable<ScenarioPlayerEventData> OnPlayAsObservable() const override { return _onPlay; }
    Observable<ScenarioPlayerEventData> OnPauseAsObservable() const override { return _onPause; }
    Observable<ScenarioPlayerEventData> OnStopAsObservable() const override { return _onStop; }
    Observable<ScenarioPlayerEventData> OnResetAsObservable() const override { return _onReset; }
    Observable<ScenarioPlayerEventData> OnSkipAsObservable() const override { return _onSkip; }
    Observable<ScenarioPlayerEventData> OnProcessAsObservable() const override { return _onProcess; }

protected:
    // Called by each Init, which uses the result at once, so it must not be null. The session's
    // OnInit has not run at this point.
    virtual Ref<IPlayableSession> CreateSession(const Handle<IPlayableSequence>& sequence,
                                                const Ref<IPlayableContext>& context) = 0;

private:
    /// The record is made only for an event that somebody hears: a session is processed on every tick of its timeline.
    void Publish(const Event<ScenarioPlayerEventData>& event, const Ref<IPlayableSession>& session,
                 const Ref<IPlayableContext>& context);

    Event<ScenarioPlayerEventData> _onInit;
    Event<ScenarioPlayerEventData> _onPlay;
    Event<ScenarioPlayerEventData> _onPause;
    Event<ScenarioPlayerEventData> _onStop;
    Event<ScenarioPlayerEventData> _onReset;
    Event<ScenarioPlayerEventData> _onSkip;
    Event<ScenarioPlayerEventData> _onProcess;
};

} // namespace Quill::Vellum
