#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Support/Hand.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Testing {

/// Plays a running level as a person would. Each move it reads the counter, the worktable and the cauldron through
/// their components - who waits for what, what lies where, what is brewing, whose coins lie on the counter and which
/// pest stands beside it - picks what a sensible player does next, and does it with the mouse: taps and drags at the
/// places on screen where those objects are, through the level's own camera and hit tests.
///
/// It steps the level through a `FrameStepper`: a test, or a benchmark that times each frame and tells the frames
/// after a move from those in which nobody touches the screen.
class LevelPlayer {
public:
    explicit LevelPlayer(FrameStepper& frames) : _frames(frames), _hand(Hand::Mouse(frames)) {}

    /// Plays until the level has ended, or that much game time has passed. True if it ended.
    bool PlayToEnd(float maxSeconds = 300.0f);
    /// Touches nothing but what a lesson of the level asks for, which holds the shop until it is done, until the level
    /// has ended, or that much game time has passed. True if it ended.
    bool IdleToEnd(float maxSeconds = 300.0f);

    /// One move, or a short wait when there is nothing to do.
    void Move();

    /// Leaves the coins that patrons pay on the counter that long before collecting them, as a busy player does,
    /// which gives a thief time to come for them.
    void SetCoinsLeftFor(float seconds) { _coinsLeftFor = seconds; }

    /// Each move that was made, one a line, such as "serve tonic".
    const std::string& Log() const { return _log; }

    /// A tap on `from`, or a drag from it onto `to`.
    struct Gesture {
        std::string what;
        Handle<Object> from;
        Handle<Object> to;
    };

private:
    Handle<FW2::VenueGameplayController> Gameplay() const;
    bool HasEnded() const;
    void Wait(int frames);
    void Make(const Gesture& gesture);
    std::optional<Gesture> CollectCoins(const std::vector<Handle<FW2::PaymentHandler>>& coins);

    FrameStepper& _frames;
    Hand _hand;
    std::string _log;
    float _seconds = 0.0f;
    float _coinsLeftFor = 0.0f;
    /// When each counter's coins were first seen.
    std::vector<std::pair<Handle<FW2::PaymentHandler>, float>> _coinsSeen;
};

} // namespace Quill::Testing
