/*
 * Plays a list of effects as a sequence of steps, forward or backward. A step holds the effects
 * that run side by side, and an effect that stands alone gets a step to itself. Starting a play
 * captures and rewinds the effects and enters the first step; Tick then advances it each frame,
 * running the step's cues and moving on through holds and loops. Hooks and events may stop or
 * restart the player at any point, so _playNumber changes with each Stop and running code compares
 * it before going on.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"

#include "Engine/Animation/Feedback/FlowEffects.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/FrameLoop.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(FeedbackPlayer, Component);

void FeedbackPlayer::Describe(TypeBuilder<FeedbackPlayer>& type) {
    type.Field<&FeedbackPlayer::_effects>("effects")
        .Field<&FeedbackPlayer::_playOnEnable>("playOnEnable")
        .Field<&FeedbackPlayer::_initialDelay>("initialDelay")
        .Field<&FeedbackPlayer::_durationMultiplier>("durationMultiplier")
        .Field<&FeedbackPlayer::_onPlay>("onPlay")
        .Field<&FeedbackPlayer::_onCompleted>("onCompleted")
        .Method<&FeedbackPlayer::Play>("Play")
        .Method<&FeedbackPlayer::PlayBackward>("PlayBackward")
        .Method<&FeedbackPlayer::PlayFlipped>("PlayFlipped")
        .Method<&FeedbackPlayer::Resume>("Resume")
        .Method<&FeedbackPlayer::Stop>("Stop")
        .Method<&FeedbackPlayer::RestoreInitialValues>("RestoreInitialValues")
        .Method<&FeedbackPlayer::Reset>("Reset")
        .Method<&FeedbackPlayer::ShowStart>("ShowStart")
        .Method<&FeedbackPlayer::SetInitialDelay>("SetInitialDelay")
        .Method<&FeedbackPlayer::SetDurationMultiplier>("SetDurationMultiplier")
        .Shorthand([](const Json& json) { return json.IsArray() ? Json::MakeObject({{"effects", json}}) : json; });
}

// Turns round from the last direction, which Reset and ShowStart set to forward; a flip after
// either plays backward.
void FeedbackPlayer::PlayFlipped() {
    PlayTowards(_direction == PlayDirection::Forward ? PlayDirection::Backward : PlayDirection::Forward);
}

// Effects that have not begun or have already ended are not interrupted, and _onCompleted is not
// raised. The number and the flag change first, so that hooks see a stopped player.
void FeedbackPlayer::Stop() {
    ++_playNumber;
    _isPlaying = false;
    // Walked as a list of its own, since an interruption may play again; unless it did, the list goes back empty with
    // its room, for the next play's cues.
    std::vector<Cue> stopped;
    stopped.swap(_cues);
    for (const Cue& cue : stopped) {
        if (cue.hasBegun && !cue.hasEnded) {
            Call(*cue.effect, &FeedbackEffect::Interrupt);
        }
    }
    if (_cues.empty()) {
        stopped.clear();
        _cues.swap(stopped);
    }
}

void FeedbackPlayer::RestoreInitialValues() {
    for (const Ref<FeedbackEffect>& effect : _effects) {
        if (effect && effect->_isCaptured) {
            Call(*effect, &FeedbackEffect::Restore);
        }
    }
}

void FeedbackPlayer::Reset() {
    Stop();
    // Has to come before the flags are cleared, since it skips effects that are not captured. The
    // next play then captures its targets anew.
    RestoreInitialValues();
    _direction = PlayDirection::Forward;
    for (const Ref<FeedbackEffect>& effect : _effects) {
        if (effect) {
            effect->_isCaptured = false;
        }
    }
}

void FeedbackPlayer::ShowStart() {
    Stop();
    _direction = PlayDirection::Forward;
    SplitIntoSteps(_steps);
    CaptureTargets();
    ShowFirstStep();
}

float FeedbackPlayer::TotalDuration() const {
    std::vector<Step> steps;
    SplitIntoSteps(steps);
    std::vector<float> starts;
    float total = 0.0f;
    for (int index = 0; index < Count(steps); ++index) {
        starts.push_back(total);
        total += LengthOf(steps[index]);
        if (const Ref<LoopEffect> loop = steps[index].front().As<LoopEffect>(); loop && !loop->IsEndless()) {
            // The pass already counted is in the total, so the rest are added: a step of 1 second
            // before a loop of 3 passes and no length gives 1 + 1 * 2 = 3. Endless loops count
            // once, and time spent in a hold is not known here.
            total += (total - starts[LoopStartBefore(steps, index)]) * static_cast<float>(loop->Passes() - 1);
        }
    }
    return _initialDelay + total * _durationMultiplier;
}

void FeedbackPlayer::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void FeedbackPlayer::PlayTowards(PlayDirection direction) {
    Stop();
    _direction = direction;
    _isResumed = false;
    _delayLeft = _initialDelay;
    SplitIntoSteps(_steps);
    if (direction == PlayDirection::Backward) {
        std::ranges::reverse(_steps);
    }
    // Comes before the other hooks, because it sets the _player that they rely on.
    CaptureTargets();
    for (const Step& step : _steps) {
        for (const Ref<FeedbackEffect>& effect : step) {
            Call(*effect, &FeedbackEffect::Rewind);
        }
    }
    FrameLoop& frames = Global<FrameLoop>();
    // The subscription is kept between plays; Tick returns at once while nothing plays.
    if (!_ticking.IsActive()) {
        _ticking = frames.On(FramePhase::Animation).Subscribe(this, &FeedbackPlayer::Tick);
    }
    // Set before the step is entered, since a ChainEffect asks whether its player is playing to
    // choose the delays for its duration.
    _isPlaying = true;
    // A play begun during the animation phase has had its share of this frame through the Advance
    // below, so Tick skips the frame. With -1, a tick later in the same frame still counts.
    _playFrame = frames.IsRunning(FramePhase::Animation) ? Time::FrameCount() : -1;
    EnterStep(0);
    ShowFirstStep();
    LogFailureOf(this, [this] { _onPlay.Raise(); });
    // An effect that plays its own player again waits for the next frame, or it would never return.
    if (!_isAdvancing && IsPlaying()) {
        Advance(0.0f);
    }
}

void FeedbackPlayer::CaptureTargets() {
    for (const Ref<FeedbackEffect>& effect : _effects) {
        // The flag is set before the hook runs, so a capture that throws is not tried again until
        // Reset.
        if (effect && !std::exchange(effect->_isCaptured, true)) {
            effect->_player = this;
            Call(*effect, &FeedbackEffect::Capture);
        }
    }
}

void FeedbackPlayer::ShowFirstStep() {
    const auto isVisible = [](const Step& step) { return !step.front()->StandsAlone(); };
    Step& first = _firstStep;
    first.clear();
    if (const auto found = std::ranges::find_if(_steps, isVisible); found != _steps.end()) {
        first.assign(found->begin(), found->end());
    }
    // Where two effects share a target, the one that begins first must have the last word.
    SortByDescending(first, [this](const Ref<FeedbackEffect>& effect) {
        // Forward, delays of 0.5 and 0 are shown in that order, and the one at 0 wins. Backward,
        // the effect that ends last begins first, hence the negated end time.
        return _direction == PlayDirection::Forward ? effect->Delay() : -(effect->Delay() + effect->Duration());
    });
    for (const Ref<FeedbackEffect>& effect : first) {
        Call(*effect, &FeedbackEffect::ShowStart);
    }
    first.clear();
}

void FeedbackPlayer::Call(FeedbackEffect& effect, void (FeedbackEffect::*hook)()) {
    LogFailureOf(this, [&] { (effect.*hook)(); });
}

// Effects A, B, a lone one and C become {A, B}, {lone}, {C}. Null entries are dropped, and no step
// is left empty, which the calls to front() elsewhere depend on.
void FeedbackPlayer::SplitIntoSteps(std::vector<Step>& steps) const {
    // Into the lists that are there, with their room: a player plays the same effects each time.
    size_t count = 0;
    for (const Ref<FeedbackEffect>& effect : _effects) {
        if (!effect) {
            continue;
        }
        if (count == 0 || effect->StandsAlone() || steps[count - 1].front()->StandsAlone()) {
            if (count == steps.size()) {
                steps.emplace_back();
            }
            steps[count++].clear();
        }
        steps[count - 1].push_back(effect);
    }
    steps.resize(count);
}

float FeedbackPlayer::LengthOf(const Step& step) {
    float length = 0.0f;
    for (const Ref<FeedbackEffect>& effect : step) {
        length = std::max(length, effect->Delay() + effect->Duration());
    }
    return length;
}

// The search includes the given step and ends at step 0 if no loop start is found.
int FeedbackPlayer::LoopStartBefore(const std::vector<Step>& steps, int index) {
    while (index > 0 && !steps[index].front().Is<LoopStartEffect>()) {
        --index;
    }
    return index;
}

void FeedbackPlayer::Tick() {
    if (!_isPlaying || _playFrame == Time::FrameCount()) {
        return;
    }
    const int playNumber = _playNumber;
    Advance(Time::UnscaledDelta());
    // The delay is tested too, since an empty list is past its last step at once and must still
    // wait out the initial delay. Stopping before the event lets a listener play again.
    if (playNumber == _playNumber && _delayLeft <= 0.0f && IsPastLastStep()) {
        Stop();
        _onCompleted.Raise();
    }
}

void FeedbackPlayer::Advance(float seconds) {
    // Only what is left of the frame after the delay moves the step: a delay of 0.1 in a frame of
    // 0.25 leaves 0.15. The duration multiplier does not stretch the delay.
    const float delayed = std::clamp(_delayLeft, 0.0f, seconds);
    _delayLeft -= delayed;
    if (_delayLeft > 0.0f) {
        return;
    }
    constexpr float SmallestMultiplier = 0.001f;
    _stepTime += (seconds - delayed) / std::max(SmallestMultiplier, _durationMultiplier);

    _isAdvancing = true;
    const Finally done([this] { _isAdvancing = false; });
    const int playNumber = _playNumber;
    bool hasLooped = false;
    while (!IsPastLastStep()) {
        RunCues();
        // A hook may have stopped or restarted the player, in which case the step fields belong to
        // another play.
        if (playNumber != _playNumber || _stepTime < _stepLength) {
            return;
        }
        const Ref<FeedbackEffect> effect = _steps[_stepIndex].front();
        const Ref<LoopEffect> loop = _direction == PlayDirection::Forward ? effect.As<LoopEffect>() : nullptr;
        // The resume is used up by the hold that it releases; other effects leave it for later.
        const bool isHeld = effect.Is<HoldEffect>() && !std::exchange(_isResumed, false);
        // One turn of a loop a frame, since its effects may take no time at all.
        if (isHeld || (loop && hasLooped)) {
            // Drops the time spent waiting, which would otherwise spill into the next step.
            _stepTime = _stepLength;
            return;
        }
        // Saved because EnterStep resets the time. A step of 0.3 seconds left at 0.35 starts the
        // next one at 0.05.
        const float leftOver = _stepTime - _stepLength;
        const bool repeats = loop && ShouldRepeat(*loop);
        hasLooped |= repeats;
        EnterStep(repeats ? LoopStartBefore(_steps, _stepIndex) : _stepIndex + 1);
        _stepTime = leftOver;
    }
}

void FeedbackPlayer::EnterStep(int index) {
    _stepIndex = index;
    _stepTime = 0.0f;
    _cues.clear();
    if (IsPastLastStep()) {
        return;
    }
    _stepLength = LengthOf(_steps[index]);
    for (const Ref<FeedbackEffect>& effect : _steps[index]) {
        const float duration = effect->Duration();
        // Backward, an effect starts where its end lay: in a step of 1 second, a delay of 0.2 and
        // a duration of 0.3 give a start at 0.5.
        const float mirroredDelay = _stepLength - (effect->Delay() + duration);
        _cues.push_back({effect, _direction == PlayDirection::Forward ? effect->Delay() : mirroredDelay, duration});
    }
    // A long frame may cover several effects on one target, and must leave it as the latest of them does.
    SortBy(_cues, [](const Cue& cue) { return cue.start; });
}

void FeedbackPlayer::RunCues() {
    const int playNumber = _playNumber;
    for (size_t index = 0; playNumber == _playNumber && index < _cues.size(); ++index) {
        Cue& cue = _cues[index];
        // At the end of the step a cue runs even if rounding has put its start slightly later, so
        // none is skipped.
        if (cue.hasEnded || (_stepTime < cue.start && _stepTime < _stepLength)) {
            continue;
        }
        cue.hasEnded = _stepTime >= cue.start + cue.duration || _stepTime >= _stepLength;
        // The division is reached only between start and end, so the duration is above 0 there. A
        // start of 0.2 and a duration of 0.4 give 0.25 at 0.3, which a backward play passes on as
        // 0.75.
        const float progress = cue.hasEnded ? 1.0f : (_stepTime - cue.start) / cue.duration;
        // Holds the effect itself, since a hook that restarts the player empties _cues and leaves
        // the cue reference dangling.
        const Ref<FeedbackEffect> effect = cue.effect;
        if (!std::exchange(cue.hasBegun, true)) {
            Call(*effect, &FeedbackEffect::Begin);
        }
        if (playNumber == _playNumber) {
            LogFailureOf(this, [&] { effect->Apply(effect->IsBackward() ? 1.0f - progress : progress); });
        }
    }
}

// A counted loop decides by its own passes. An endless one goes on until the player is resumed,
// which uses the resume up, or is no longer active and enabled.
bool FeedbackPlayer::ShouldRepeat(LoopEffect& loop) {
    if (!loop.IsEndless()) {
        return loop.EndPass();
    }
    return !std::exchange(_isResumed, false) && IsActiveAndEnabled();
}

} // namespace Quill::Engine
