#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Support/Hand.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quill::Testing {

/// Plays a running level as a person would. Each move it reads what the screen shows through the views' components -
/// the orders in the bubbles over the counter, what lies on the worktable, what the cauldron holds, the coins left on
/// the counter and the pest beside it - picks what a sensible player does next, and does it with the mouse: taps and
/// drags at the places on screen where those objects are, through the level's own camera and hit tests. An order is
/// known once its bubble shows it, not before: nobody sees what a patron walking up is going to ask for.
///
/// Left to itself it acts within a frame of each move and keeps two tonics made. Given a `Pace` it knows only what a
/// person knows: it notices what comes new on the screen a reaction time after it shows, acts no sooner than the pace
/// after its last action and only once it has read the lesson's line in view, makes nothing before it has seen an
/// order, and makes no more than one potion beyond the orders in view.
///
/// It steps the level through a `FrameStepper`: a test, or a benchmark that times each frame and tells the frames
/// after a move from those in which nobody touches the screen.
class LevelPlayer {
public:
    /// How fast a person plays. The times are the game's, so a run repeats exactly on any machine.
    struct Pace {
        /// From one action to the next.
        float seconds = 1.2f;
        /// Each time between actions lies this much either way of `seconds`, drawn from `seed`.
        float jitter = 0.2f;
        std::uint32_t seed = 1;
        /// A lesson's line is read at this many words a second, after a glance at its box, before what it asks for.
        float wordsPerSecond = 3.0f;
        float glanceSeconds = 0.5f;
        /// What comes new on the screen - an order in its bubble, an elixir come ready or spoiled, a pest at the
        /// counter, coins left on it - is noticed this long after it shows, drawn each time from between the two.
        float reactionMin = 0.6f;
        float reactionMax = 1.0f;
    };

    explicit LevelPlayer(FrameStepper& frames) : _frames(frames), _hand(Hand::Mouse(frames)) {}

    /// Plays until the level has ended, or that much game time has passed. True if it ended.
    bool PlayToEnd(float maxSeconds = 300.0f);
    /// Touches nothing but what a lesson of the level asks for, which holds the shop until it is done, until the level
    /// has ended, or that much game time has passed. True if it ended. A paced player reads the lesson as it plays.
    bool IdleToEnd(float maxSeconds = 300.0f);

    /// One move, or a short wait when there is nothing to do.
    void Move();

    /// Leaves the coins that patrons pay on the counter that long before collecting them, as a busy player does,
    /// which gives a thief time to come for them.
    void SetCoinsLeftFor(float seconds) { _coinsLeftFor = seconds; }

    /// Plays at that pace from now on.
    void SetPace(const Pace& pace);

    /// The game time that the player has played, lessons included.
    float Seconds() const { return _seconds; }

    /// Each move that was made, one a line, such as "serve tonic".
    const std::string& Log() const { return _log; }
    /// When each of those moves began, in the player's seconds.
    const std::vector<float>& MoveTimes() const { return _moveTimes; }
    /// Each lesson line that a paced player read, and when it first saw it.
    const std::vector<std::pair<std::string, float>>& LinesRead() const { return _linesRead; }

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
    /// False while a person would still be reading the lesson's line or getting to the next action.
    bool IsReadyToAct();
    float NextShare();
    float NextInterval();
    /// Whether the thing in view has been noticed by now; what it has not seen before it notices a reaction time later.
    /// `inView` gathers what is in view at this look.
    bool HasNoticed(const HandleBase& thing, std::unordered_map<Handle<Object>, float>& inView);

    FrameStepper& _frames;
    Hand _hand;
    std::string _log;
    std::vector<float> _moveTimes;
    float _seconds = 0.0f;
    float _coinsLeftFor = 0.0f;
    /// When each counter's coins were first seen.
    std::vector<std::pair<Handle<FW2::PaymentHandler>, float>> _coinsSeen;
    std::optional<Pace> _pace;
    std::mt19937 _jitter;
    float _nextActionAt = 0.0f;
    std::vector<std::pair<std::string, float>> _linesRead;
    /// When each thing in view is noticed, or was.
    std::unordered_map<Handle<Object>, float> _noticedAt;
    bool _hasSeenAnOrder = false;
};

} // namespace Quill::Testing
