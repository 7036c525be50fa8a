#pragma once

namespace Quill::Testing {

/// Whether the frames that are stepped follow input that a hand gave.
enum class StepInput { None, Given };

/// Steps a running application frame by frame for a hand or a player: a test does it, and so does a benchmark that
/// times each frame and counts what it allocates.
class FrameStepper {
public:
    /// The length of a frame of a hand's move.
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    virtual ~FrameStepper() = default;

    /// Lets `frames` frames of `secondsEach` pass. A stepper that keeps a frame length of its own may cut the same game
    /// time into its own frames instead.
    virtual void StepFrames(int frames, float secondsEach, StepInput input) = 0;
};

} // namespace Quill::Testing
