#pragma once

#include "Engine/Animation/Feedback/FeedbackEffect.h"

namespace Quill::Engine {

/// Waits until the effects before it have ended, and then for its own duration.
class PauseEffect final : public TimedEffect {
public:
    PauseEffect() { SetDuration(0.0f); }

private:
    bool StandsAlone() const override { return true; }
};

/// Waits until the effects before it have ended and the player is told to `Resume`.
class HoldEffect final : public FeedbackEffect {
private:
    bool StandsAlone() const override { return true; }
};

/// Where the next `LoopEffect` goes back to.
class LoopStartEffect final : public FeedbackEffect {
private:
    bool StandsAlone() const override { return true; }
};

/// Plays the effects again from the last `LoopStartEffect`, or from the top. A backward play passes it by.
class LoopEffect final : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<LoopEffect>& type);

    /// How often they play in all. At 0 they repeat until the player is resumed, stopped or switched off.
    int Passes() const { return _passes; }
    bool IsEndless() const { return _passes <= 0; }

    /// Counts one pass of a loop that is not endless, and says whether another is due.
    bool EndPass();

private:
    bool StandsAlone() const override { return true; }
    void Rewind() override { _passesDone = 0; }

    int _passes = 0;
    int _passesDone = 0;
};

} // namespace Quill::Engine
