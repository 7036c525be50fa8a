#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Host/Play/PlayScript.h"

#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Host {

/// Plays the game from a play file. It has only what a person has: the mouse, and what is on screen.
class PlayDriver final : public Engine::Object {
public:
    /// Throws if the file cannot be read or has a bad line.
    PlayDriver(std::string path, std::ostream& output);

    /// To be called after each frame. It waits for the worker thread's jobs, so that the next frame hands them back.
    /// When the play is over, or a command has failed with an error in the log, it asks the game to quit.
    void Advance();

    /// The line of the command in progress in the file that holds it, or 0 once the play is over.
    int CurrentLine() const;

private:
    /// The lines that the play reads wherever they come, as `read-lines` names them.
    struct LinesToRead {
        std::string line;
        std::string box;
        float pace = 0.0f;
        /// Whether the texts on the screen and the tree are printed as each line has been read, before its tap.
        bool printsTexts = false;
    };

    /// False once there is nothing more to play.
    bool TakeStep();
    void FailIfChecksRemain();
    /// Whether the command in progress may give way to a line: one that has not begun, or a wait.
    bool CanBreakOff() const;
    /// Whether a line of those that the play reads is up with words that it has not read.
    bool HasLineToRead();

    Engine::Routine Perform(PlayCommand command);
    /// Until `seconds` after the last action began.
    Engine::Routine PassPace(float seconds);
    /// Reads the line up, then taps its box at the pace and keeps the pace after it.
    Engine::Routine ReadLine();
    void BeginAction();
    Engine::Routine TapAtRandom(int count);
    Engine::Vec2 PickRandomPlace(const std::vector<Engine::Vec2>& livePlaces);

    std::string _path;
    std::ostream& _output;
    std::vector<PlayCommand> _commands;
    std::size_t _current = 0;
    Engine::Routine _performance;
    Engine::Routine _reading;
    std::optional<LinesToRead> _lines;
    /// The words of the line read last, until its line goes.
    std::string _lineRead;
    /// When the last tap, drag, hold, key or typing began, by the game's clock.
    double _lastActionAt = std::numeric_limits<double>::lowest();
    Engine::Random _random;
};

} // namespace Quill::Host
