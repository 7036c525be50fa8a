#pragma once

#include "Engine/Animation/Feedback/FeedbackEffect.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Quill::Engine {

class LoopEffect;

/// Plays a list of effects: a popup's entrance, a coin's bounce, a count-up. Neighbours in the list play together as
/// one step; a pause, hold or loop begins a new step.
///
/// Screens and clicks wait for `OnCompleted`, so a play runs to its end in real time whether or not its object is
/// active and whatever becomes of its targets. Only `Stop`, `Reset` and the player's destruction end it silently.
class FeedbackPlayer final : public Component {
public:
    static void Describe(TypeBuilder<FeedbackPlayer>& type);

    /// Plays forward from the start. A play that is under way is replaced, and the two complete as one.
    void Play() { PlayTowards(PlayDirection::Forward); }
    void PlayBackward() { PlayTowards(PlayDirection::Backward); }
    /// Plays in the direction opposite to the last play's.
    void PlayFlipped();

    /// Lets the play pass the hold or endless loop that it is at or, if it has not got there yet, the next one.
    void Resume() { _isResumed = true; }
    /// Leaves the targets as they are now.
    void Stop();
    /// Puts the targets back as they were before the first play.
    void RestoreInitialValues();
    /// Stops, restores, and is again as if it had never played.
    void Reset();
    /// Shows what a forward play would begin with, without playing.
    void ShowStart();

    /// True during the initial delay and at a hold too.
    bool IsPlaying() const { return _isPlaying; }
    PlayDirection Direction() const { return _direction; }

    float InitialDelay() const { return _initialDelay; }
    void SetInitialDelay(float seconds) { _initialDelay = seconds; }
    /// Stretches everything but the initial delay. A change applies to the play that is under way too.
    float DurationMultiplier() const { return _durationMultiplier; }
    void SetDurationMultiplier(float multiplier) { _durationMultiplier = multiplier; }
    /// The seconds of a play with its initial delay, counting no time for a hold and one pass of an endless loop.
    float TotalDuration() const;

    /// Never raised inside a call that starts a play, so listeners may be added after it.
    Event<>& OnCompleted() { return _onCompleted; }

    /// The first effect of that kind, or nothing.
    template <class T>
    Handle<T> FindEffect() const {
        for (const Ref<FeedbackEffect>& effect : _effects) {
            if (effect.Is<T>()) {
                return effect.As<T>();
            }
        }
        return nullptr;
    }

private:
    /// An effect's place in the step that is playing.
    struct Cue {
        Ref<FeedbackEffect> effect;
        float start = 0.0f;
        float duration = 0.0f;
        bool hasBegun = false;
        bool hasEnded = false;
    };

    using Step = std::vector<Ref<FeedbackEffect>>;

    void OnEnable() override;
    void OnDestroy() override { Stop(); }

    void PlayTowards(PlayDirection direction);
    void CaptureTargets();
    void ShowFirstStep();
    void Call(FeedbackEffect& effect, void (FeedbackEffect::*hook)());

    /// Fills `steps` with the effects in the order they stand, in the lists that it holds already.
    void SplitIntoSteps(std::vector<Step>& steps) const;
    static float LengthOf(const Step& step);
    static int LoopStartBefore(const std::vector<Step>& steps, int index);

    void Tick();
    void Advance(float seconds);
    void EnterStep(int index);
    void RunCues();
    bool ShouldRepeat(LoopEffect& loop);
    bool IsPastLastStep() const { return _stepIndex >= std::ssize(_steps); }

    std::vector<Ref<FeedbackEffect>> _effects;
    bool _playOnEnable = false;
    float _initialDelay = 0.0f;
    float _durationMultiplier = 1.0f;
    Event<> _onPlay;
    Event<> _onCompleted;

    /// To the frames, from the first play on: a player that plays plays again, and a subscription at each play took
    /// memory in frames that took none else.
    Subscription _ticking;
    bool _isPlaying = false;
    /// A play begun while the frames' animations run takes its first step in the next frame, as a new subscription
    /// would.
    int _playFrame = -1;
    PlayDirection _direction = PlayDirection::Forward;
    /// In the order of this play.
    std::vector<Step> _steps;
    std::vector<Cue> _cues;
    /// The first step that shows, sorted as it is shown: kept with its room for the next play.
    Step _firstStep;
    int _stepIndex = 0;
    float _stepTime = 0.0f;
    float _stepLength = 0.0f;
    float _delayLeft = 0.0f;
    /// Changes whenever a play ends or is replaced, which an effect may cause from inside any of its hooks.
    int _playNumber = 0;
    bool _isResumed = false;
    bool _isAdvancing = false;
};

} // namespace Quill::Engine
